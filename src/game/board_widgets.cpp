/*
 * Supplies two small widgets: one paints the star's lines in an ink colour that can be changed at
 * run time, the other is a centred label that signals when a mouse button is let go over it.
 */
#include "game/board_widgets.h"

#include "game/board.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QPointF pixels(QPoint twips) {
    return QPointF(twips) / board::kTwipsPerPixel;
}

} // namespace

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void BoardPicture::setInk(const QColor& ink) {
    m_ink = ink;
    update();
}

void BoardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_ink, 2));
    for (const board::Line& line : board::kLines)
        painter.drawLine(pixels(line.from), pixels(line.to));
}

BoardLabel::BoardLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

void BoardLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A label that took the press also gets the release when the pointer has left it, so dragging
    // off before letting go emits nothing.
    if (rect().contains(event->position().toPoint()))
        emit released();
}
