// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ui/colour_picker.h"

#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Draws a palette and two shade strips into an off-screen image and keeps one selected colour in
// step with three channel bars. A click is answered by reading the pixel back from that image, so
// what is drawn is what can be picked. SelectColor moves the bars, and a bar that moves runs
// barChanged, which rebuilds the colour from all three bars, updates the labels and swatches and
// emits SelColor. Both consult m_drawStrips, which is cleared while a shade is being picked, to
// decide whether the strips are redrawn. Layout numbers are twips, which px or a scaled painter
// turns into pixels.
constexpr double kTwipsPerPixel = twips::kPerPixel;

// The point query's answer for a place with no colour; OleToRgb turns it into black.
constexpr ColourValue kNoPointColour = 0xFFFFFFFFu;
constexpr ColourValue kLightGrey = RGB(192, 192, 192);
constexpr ColourValue kWhite = RGB(255, 255, 255);

// Below this (in twips) a click is on the palette; from here on it picks from the strips.
constexpr double kStripsTop = 900;

constexpr int kStripLength = 256;
constexpr double kStripLeft = 10;
constexpr double kDarkTop = 950;
constexpr double kDarkBottom = 1150;
constexpr double kLightTop = 1175;
constexpr double kLightBottom = 1375;

// The three arrays below are indexed by channel, 0 red, 1 green, 2 blue, the same index channelOf
// and barChanged shift by.
constexpr std::array<QRect, 3> kBarRects{
    {{1050, 25, 250, 1126}, {1395, 25, 250, 1126}, {1725, 25, 250, 1126}}};
constexpr std::array<QRect, 3> kSwatchRects{
    {{1065, 1170, 225, 195}, {1395, 1170, 225, 195}, {1755, 1170, 225, 195}}};
constexpr std::array<QRect, 3> kDegreeRects{
    {{1050, 1380, 270, 210}, {1380, 1380, 285, 210}, {1725, 1380, 270, 210}}};
constexpr std::array<ColourValue, 3> kDegreeInk{RGB(255, 0, 0), RGB(0, 192, 0), RGB(0, 0, 255)};
constexpr QRect kLabel2Rect{60, 1380, 645, 165};
constexpr QRect kLabel1Rect{788, 1380, 225, 195};
constexpr int kWidth = 2055;
constexpr int kHeight = 1635;

using twips::px;

// Channel 0 is the low byte: for 0xC08040 channel 0 gives 64, channel 1 gives 128 and channel 2
// gives 192.
int channelOf(ColourValue colour, int channel) {
    return int((colour >> (8 * channel)) & 0xFF);
}

// Products taken to the nearest whole number, halves to the even neighbour.
int shade(double value) {
    return int(std::nearbyint(value));
}

QFont smallArial() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

// Shows only on a label that fills its own background, which borderedLabel switches on.
void setBackground(QLabel* label, ColourValue colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    label->setPalette(palette);
}

QLabel* borderedLabel(QWidget* parent, const QRect& r) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setGeometry(px(r));
    return label;
}

} // namespace

const std::array<ColourValue, 16> kStandardPalette{
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

// Each channel is scaled by amount / 256: 255 at amount 128 gives 127.5, which becomes 128. The
// amount is not clamped, so callers keep it within 0 to 256.
ColourValue clrBlackness(ColourValue colour, int amount) {
    const double f = float(amount) / 256.0f;
    const auto fade = [&](int channel) { return shade(channelOf(colour, channel) * f); };
    return RGB(fade(0), fade(1), fade(2));
}

// Each channel moves towards 255 by the share (256 - amount) / 256: channel 100 at amount 64 gives
// 155 * 0.75 + 100 = 216.25, so 216.
ColourValue clrWhiteness(ColourValue colour, int amount) {
    const double f = float(256 - amount) / 256.0f;
    const auto fade = [&](int channel) {
        const int c = channelOf(colour, channel);
        return shade((255 - c) * f + c);
    };
    return RGB(fade(0), fade(1), fade(2));
}

ChannelBar::ChannelBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    // Negated, so that 255 sits at the top and the lower arrow moves towards 0.
    setRange(-255, 0);
    setSingleStep(1);
    setPageStep(1);
    setValue(-255);
    // Like a classic bar's change event: once a drag is let go, not at every step of it.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

ColPik::ColPik(QWidget* parent) : QWidget(parent) {
    const QFont font = smallArial();
    for (int k = 0; k < 3; ++k) {
        auto* bar = new ChannelBar(this);
        bar->setGeometry(px(kBarRects[std::size_t(k)]));
        m_bars[std::size_t(k)] = bar;

        m_swatches[std::size_t(k)] = borderedLabel(this, kSwatchRects[std::size_t(k)]);

        auto* degree = new QLabel(QStringLiteral("255"), this);
        degree->setFont(font);
        degree->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        degree->setGeometry(px(kDegreeRects[std::size_t(k)]));
        QPalette palette = degree->palette();
        palette.setColor(QPalette::WindowText, toQColor(kDegreeInk[std::size_t(k)]));
        degree->setPalette(palette);
        m_degrees[std::size_t(k)] = degree;
    }
    hsrRed()->setObjectName(QStringLiteral("hsrRed"));
    hsrGreen()->setObjectName(QStringLiteral("hsrGreen"));
    hsrBlue()->setObjectName(QStringLiteral("hsrBlue"));

    m_label2 = new QLabel(tr("Selected"), this);
    m_label2->setFont(font);
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_label2->setGeometry(px(kLabel2Rect));

    m_selectedSwatch = borderedLabel(this, kLabel1Rect);

    // Connected before the first drawing below: the bars stand at 255, so selecting light grey
    // moves all three, and barChanged then gives every swatch and number its first content.
    for (int k = 0; k < 3; ++k)
        connect(m_bars[std::size_t(k)], &QScrollBar::valueChanged, this,
                [this, k] { barChanged(k); });

    // The control is drawn once it has its size; here, before anyone listens, so the first
    // light grey report cannot overwrite a colour a container has already set up.
    resize(px(kWidth), px(kHeight));
    drawAtSize(size());
}

void ColPik::SetSchemeColor(ColourValue colour) {
    m_drawStrips = 1;
    SelectColor(colour);
}

// The loop moves one bar at a time, so listeners also get the mixed colours on the way: from (192,
// 192, 192) to (0, 0, 255) they hear (0, 192, 192), (0, 0, 192) and (0, 0, 255). The last bar to
// move finds the others already at their targets, so m_selected ends as C. If no bar moves,
// nothing is emitted.
void ColPik::SelectColor(ColourValue& C) {
    C = OleToRgb(C);
    setSelectedSwatch(C);
    for (int k = 0; k < 3; ++k)
        m_bars[std::size_t(k)]->SetValue(channelOf(C, k));
    // Drawn once more after the loop, since the bars may not have moved at all.
    if (m_drawStrips)
        drawStrips(C);
}

void ColPik::barChanged(int channel) {
    for (int k = 0; k < 3; ++k)
        m_degrees[std::size_t(k)]->setText(QString::number(m_bars[std::size_t(k)]->Value()));
    // The swatch shows its channel alone: green at 192 becomes 192 << 8, or RGB(0, 192, 0).
    const int value = m_bars[std::size_t(channel)]->Value();
    setBackground(m_swatches[std::size_t(channel)], ColourValue(value) << (8 * channel));

    ColourValue C = RGB(hsrRed()->Value(), hsrGreen()->Value(), hsrBlue()->Value());
    setSelectedSwatch(C);
    // The nested call sets the bars to the values they already have, which emits no change, so the
    // recursion stops there; its use is to redraw the strips.
    if (m_drawStrips == 1)
        SelectColor(C);
    emit SelColor(C);
}

void ColPik::setSelectedSwatch(ColourValue C) {
    m_selected = C;
    setBackground(m_selectedSwatch, C);
}

// Starts over: the old image is dropped and the selection returns to light grey, which reaches
// listeners through any bar that moves.
void ColPik::drawAtSize(QSize size) {
    // An image without width or height cannot be painted on, hence at least one pixel each way.
    m_surface = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_surface.fill(toQColor(kWhite));
    drawPalette();
    // Must be set before SelectColor, or the new surface would stay without strips.
    m_drawStrips = 1;
    setSelectedSwatch(kLightGrey);
    ColourValue C = kLightGrey;
    SelectColor(C);
    update();
}

void ColPik::drawPalette() {
    QPainter painter(&m_surface);
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    for (int k = 0; k < int(kStandardPalette.size()); ++k) {
        const int c = k % 4;
        const int r = k / 4;
        // Four boxes to a row, each 55 by 200 twips: k = 9 is column 1, row 2, so its box runs
        // from (75, 480) to (130, 680).
        const QRectF box(QPointF(10 + 65 * c, 30 + 225 * r), QPointF(65 + 65 * c, 230 + 225 * r));
        painter.fillRect(box, toQColor(kStandardPalette[std::size_t(k)]));
    }
}

void ColPik::drawStrips(ColourValue C) {
    QPainter painter(&m_surface);
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    QPen pen;
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scale.
    pen.setWidth(0);
    // Runs through 256 inclusive, so the right end is the colour itself; the new lines cover the
    // old strip, which is not cleared first.
    for (int i = 0; i <= kStripLength; ++i) {
        const double x = kStripLeft + i;
        pen.setColor(toQColor(clrBlackness(C, i)));
        painter.setPen(pen);
        painter.drawLine(QLineF(x, kDarkTop, x, kDarkBottom));
    }
    for (int i = 0; i <= kStripLength; ++i) {
        const double x = kStripLeft + i;
        pen.setColor(toQColor(clrWhiteness(C, i)));
        painter.setPen(pen);
        painter.drawLine(QLineF(x, kLightTop, x, kLightBottom));
    }
    update();
}

ColourValue ColPik::pointColour(QPoint at) const {
    if (!m_surface.rect().contains(at))
        return kNoPointColour;
    const QRgb rgb = m_surface.pixel(at);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void ColPik::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

// The labels leave their clicks to the surface; only a press on the bare surface picks.
void ColPik::mousePressEvent(QMouseEvent* event) {
    m_pressOnSurface = childAt(event->position().toPoint()) == nullptr;
}

void ColPik::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressOnSurface)
        return;
    // One press answers for one release, so the flag is spent here.
    m_pressOnSurface = false;
    const QPoint at = event->position().toPoint();
    ColourValue C = pointColour(at);
    // Picking a shade must not redraw the strip it is being picked from.
    if (at.y() * kTwipsPerPixel >= kStripsTop)
        m_drawStrips = 0;
    // C is translated in place, so the signal below carries plain RGB even when the release fell
    // outside the surface.
    SelectColor(C);
    m_drawStrips = 1;
    // Reported even when no bar moved, so clicking the colour already selected still reaches
    // listeners.
    emit SelColor(C);
}

// An event that brings the size the surface already has redraws nothing and so keeps the selected
// colour; a different size goes back to light grey.
void ColPik::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (size() != m_surface.size())
        drawAtSize(size());
}
