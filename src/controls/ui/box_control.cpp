// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/box_control.h"

#include "controls/mnemonics.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QSvgRenderer>

#include <cmath>

namespace {

constexpr double kTwipsPerPixel = twips::kPerPixel;
constexpr double kEdgeInset = 20.0; // the dark edges sit this many twips inside the outer size
constexpr double kPictureShift = 24.0;
constexpr double kHiMetricPerInch = 2540.0;
constexpr double kPixelsPerInch = 96.0;
constexpr int kFocusMarkInset = 3; // pixels inside the outer size, clear of the edge lines

// Measured sizes become whole twips first, a half going to the even neighbour.
double wholeTwips(double twips) {
    return std::nearbyint(twips);
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace

BoxControl::BoxControl(QWidget* parent) : QFrame(parent), m_font(font()) {
    m_font.setPointSizeF(8);
    m_font.setBold(false);
    m_font.setItalic(false);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoxControl::SetCaption(const QString& caption) {
    m_caption = caption;
    if (m_keyLetter)
        releaseShortcut(m_keyLetter);
    const QKeySequence keyLetter = QKeySequence::mnemonic(caption);
    m_keyLetter = keyLetter.isEmpty() ? 0 : grabShortcut(keyLetter);
    update();
}

void BoxControl::SetForeColor(ColourValue colour) {
    m_foreColor = colour;
    update();
}

void BoxControl::SetBackColor(ColourValue colour) {
    m_backColor = colour;
    update();
}

void BoxControl::SetFont(const QFont& font) {
    m_font = font;
    update();
}

void BoxControl::SetFontSize(float points) {
    if (points > 0)
        m_font.setPointSizeF(points);
    update();
}

void BoxControl::SetFontBold(bool bold) {
    m_font.setBold(bold);
    update();
}

void BoxControl::SetFontItalic(bool italic) {
    m_font.setItalic(italic);
    update();
}

void BoxControl::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

QPointF BoxControl::captionOrigin(double outerWidth, double areaHeight, double textWidth,
                                  double lineHeight) {
    return {(outerWidth - wholeTwips(textWidth)) / 2, (areaHeight - wholeTwips(lineHeight)) / 2};
}

QPointF BoxControl::pictureOrigin(QSizeF area, QSizeF picturePixels) {
    // The picture's size counts in hundredths of a millimetre, halved to stand for twips.
    const auto halfHiMetric = [](double pixels) {
        return std::round(pixels * kHiMetricPerInch / kPixelsPerInch) / 2;
    };
    return {(area.width() - halfHiMetric(picturePixels.width())) / 2 - kPictureShift,
            (area.height() - halfHiMetric(picturePixels.height())) / 2 - kPictureShift};
}

// The key letter presses and lets go at once, as it clicks a push button.
bool BoxControl::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && m_keyLetter &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == m_keyLetter) {
        keyDown(Qt::AltModifier);
        keyUp(Qt::AltModifier);
        return true;
    }
    return QFrame::event(event);
}

void BoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    DrawBox(painter);
    if (hasFocus()) {
        painter.resetTransform();
        painter.setClipping(false);
        drawFocusMark(painter);
    }
}

// A dotted rectangle inside the edges, black on a light face and white on a dark one, so that it
// shows on whatever button colour the scheme gives.
void BoxControl::drawFocusMark(QPainter& painter) {
    const QColor face = toQColor(m_backColor);
    const QColor mark = qGray(face.rgb()) >= 128 ? Qt::black : Qt::white;
    painter.setPen(QPen(mark, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset - 1,
                                     -kFocusMarkInset - 1));
}

// Lengths in twips relative to the face inside the frame; W and H are the outer size, so the
// dark edges fall outside the smaller face while the button is sunk.
void BoxControl::DrawBox(QPainter& painter) {
    const double outerW = width() * kTwipsPerPixel;
    const double outerH = height() * kTwipsPerPixel;
    const QSizeF area(contentsRect().width() * kTwipsPerPixel,
                      contentsRect().height() * kTwipsPerPixel);

    painter.fillRect(QRect(QPoint(0, 0), contentsRect().size()), toQColor(m_backColor));

    if (!m_caption.isEmpty()) {
        const QFontMetricsF metrics(m_font, this);
        double textWidth = 0;
        for (const QString& line : withoutMnemonic(m_caption).split(QLatin1Char('\n')))
            textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
        const QPointF origin = captionOrigin(outerW, area.height(), textWidth * kTwipsPerPixel,
                                             metrics.height() * kTwipsPerPixel);
        painter.setFont(m_font);
        painter.setPen(toQColor(m_foreColor));
        // The origin is already where the text starts; a right-to-left caption would otherwise
        // be set against the far end of the rectangle.
        painter.drawText(QRectF(origin / kTwipsPerPixel, QSizeF(1e5, 1e5)),
                         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextDontClip |
                             Qt::TextShowMnemonic,
                         m_caption);
    }

    const auto line = [&painter](double x1, double y1, double x2, double y2) {
        painter.drawLine(twips::px(x1), twips::px(y1), twips::px(x2), twips::px(y2));
    };
    painter.setPen(QPen(Qt::white, 0));
    line(0, 0, 0, outerH);
    line(0, 0, outerW, 0);
    painter.setPen(QPen(Qt::black, 0));
    line(outerW - kEdgeInset, kEdgeInset, outerW - kEdgeInset, outerH - kEdgeInset);
    line(kEdgeInset, outerH - kEdgeInset, outerW - kEdgeInset, outerH - kEdgeInset);

    if (!m_picture.isNull()) {
        const QPointF origin = pictureOrigin(area, m_picture.deviceIndependentSize());
        painter.drawPixmap(QPoint(twips::px(origin.x()), twips::px(origin.y())), m_picture);
    }
}

void BoxControl::setPressed(bool pressed) {
    if (pressed) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    update();
}

void BoxControl::mousePressEvent(QMouseEvent* event) {
    setPressed(true);
    const QPointF at = event->position() * kTwipsPerPixel;
    emit MouseDown(int(event->button()), shiftState(event->modifiers()), float(at.x()),
                   float(at.y()));
}

// Qt keeps sending the release to the widget that took the press, wherever the pointer is.
void BoxControl::mouseReleaseEvent(QMouseEvent* event) {
    setPressed(false);
    const QPointF at = event->position() * kTwipsPerPixel;
    emit Click(int(event->button()), shiftState(event->modifiers()), float(at.x()), float(at.y()));
}

void BoxControl::keyDown(Qt::KeyboardModifiers modifiers) {
    if (isPressed())
        return;
    m_keyHeld = true;
    setPressed(true);
    const QPointF middle = QPointF(width(), height()) / 2 * kTwipsPerPixel;
    emit MouseDown(int(Qt::LeftButton), shiftState(modifiers), float(middle.x()),
                   float(middle.y()));
}

void BoxControl::keyUp(Qt::KeyboardModifiers modifiers) {
    if (!m_keyHeld)
        return;
    m_keyHeld = false;
    setPressed(false);
    const QPointF middle = QPointF(width(), height()) / 2 * kTwipsPerPixel;
    emit Click(int(Qt::LeftButton), shiftState(modifiers), float(middle.x()), float(middle.y()));
}

// A held key repeats its press; only the first one and the last release count.
void BoxControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space)
        QFrame::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        keyDown(event->modifiers());
}

void BoxControl::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space)
        QFrame::keyReleaseEvent(event);
    else if (!event->isAutoRepeat())
        keyUp(event->modifiers());
}

void BoxControl::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

// The held key's release will go to the widget that has the focus now, so the press ends here,
// without a Click.
void BoxControl::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    dropKeyPress();
    update();
}

// Shown again, the button is raised, whatever key held it when it went.
void BoxControl::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    dropKeyPress();
}

void BoxControl::dropKeyPress() {
    if (!m_keyHeld)
        return;
    m_keyHeld = false;
    setPressed(false);
}

QPixmap loadPicture(const QString& path, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize size = renderer.defaultSize();
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}
