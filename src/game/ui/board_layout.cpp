// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/board_layout.h"

#include "controls/ui/box_control.h"
#include "game/ui/board_widgets.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The resource path of a box button's picture, kept on the button so it can be drawn afresh at
// every size.
constexpr char kPictureProperty[] = "quintrelPicture";

// An SVG picture at its own size times factor, drawn for the screen's pixel ratio.
QPixmap scaledPicture(const QString& path, double factor, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSizeF logical = QSizeF(renderer.defaultSize()) * factor;
    const QSize pixels = (logical * devicePixelRatio).toSize();
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels) / devicePixelRatio));
    return pixmap;
}

} // namespace

BoardLayout::BoardLayout(const BoardPieces& pieces)
    : m_pieces(pieces), m_captionPoints(pieces.caption->font().pointSizeF()) {}

void BoardLayout::setPicture(BoxControl* button, const char* resource) {
    button->setProperty(kPictureProperty, QString::fromLatin1(resource));
}

bool BoardLayout::place(QSize inner, qreal devicePixelRatio) {
    const double factor = m_scale.factor();
    m_scale = board::ScaledLayout(inner);
    // Pictures and fonts follow the scale only: a move or a resize that keeps it (the window
    // shown at the size it was built for, a wider window that is no taller) leaves them.
    const bool rescaled = m_scale.factor() != factor || m_pixelRatio != devicePixelRatio;
    m_pixelRatio = devicePixelRatio;
    const BoardLabels& labels = m_pieces.labels;
    m_pieces.picture->setGeometry(m_scale.toPixels(board::kBoardRect));
    m_pieces.picture->setScale(m_scale.boardTransform(), m_scale.factor());
    for (int k = 1; k <= board::kTargetCount; ++k)
        labels.wn[std::size_t(k)]->setGeometry(m_scale.toBoardPixels(board::targetRect(k)));
    for (int p = 0; p < board::kPointCount; ++p) {
        labels.Lts[std::size_t(p)]->setGeometry(m_scale.toBoardPixels(board::pointRect(p)));
        labels.Lts[std::size_t(p)]->setLineWidth(int(m_scale.factor()));
    }
    for (int i = 1; i <= board::kWordCount; ++i)
        labels.pw[std::size_t(i)]->setGeometry(m_scale.toPixels(board::wordRect(i)));
    m_pieces.caption->setGeometry(m_scale.toPixels(board::kLabel2Rect));
    const std::array<BoxControl*, 4>& buttons = m_pieces.buttons;
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        buttons[b]->setGeometry(m_scale.toPixels(board::kButtonRects[b]));
        if (rescaled)
            buttons[b]->SetPicture(scaledPicture(buttons[b]->property(kPictureProperty).toString(),
                                                 m_scale.factor(), devicePixelRatio));
    }
    return rescaled;
}

void BoardLayout::applyFonts(const QString& family, double pointSize) {
    auto sized = [this](const QString& name, double points, bool bold, bool struck = false) {
        QFont font(name);
        font.setPointSizeF(m_scale.points(points));
        font.setBold(bold);
        font.setItalic(false);
        font.setStrikeOut(struck);
        return font;
    };
    const BoardLabels& labels = m_pieces.labels;
    for (BoardLabel* target : labels.wn)
        if (target)
            target->setFont(sized(QStringLiteral("Arial"), 12, true));
    for (BoardLabel* point : labels.Lts)
        point->setFont(sized(family, pointSize, true));
    for (int i = 1; i <= board::kWordCount; ++i)
        labels.pw[std::size_t(i)]->setFont(
            sized(family, 12, false, labels.pw[std::size_t(i)]->font().strikeOut()));
    m_pieces.caption->setFont(sized(family, m_captionPoints, false));
    m_pieces.picture->setFont(sized(family, pointSize, false));
}
