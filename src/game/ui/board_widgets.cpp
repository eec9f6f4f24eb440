// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/board_widgets.h"

#include "controls/ui/box_control.h"
#include "game/board_geometry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Qt asks with the name of the object's class and then of its bases; null leaves the object to the
// other factories and Qt's own default.
QAccessibleInterface* boardAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("BoardLabel")) {
        const auto* label = static_cast<BoardLabel*>(widget);
        return new QAccessibleWidget(widget, label->kind() == BoardLabel::Kind::Point
                                                 ? QAccessible::StaticText
                                                 : QAccessible::Button);
    }
    if (className == QLatin1String("BoxControl"))
        return new QAccessibleWidget(widget, QAccessible::Button);
    return nullptr;
}

} // namespace

QMimeData* wordDragData(const QString& moveText, const QString& word) {
    auto* data = new QMimeData;
    // Only this format marks a drag as a move, so plain text dragged in from elsewhere is refused.
    // The plain word is there for other programs that take text.
    data->setData(QString::fromLatin1(kWordDragFormat), moveText.toUtf8());
    data->setText(word);
    return data;
}

QString wordDragMove(const QMimeData* data) {
    if (!data || !data->hasFormat(QString::fromLatin1(kWordDragFormat)))
        return {};
    return QString::fromUtf8(data->data(QString::fromLatin1(kWordDragFormat)));
}

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent draws nothing but the lines; the board's face is this fill.
    setAutoFillBackground(true);
}

void BoardPicture::setInk(const QColor& ink) {
    m_ink = ink;
    update();
}

void BoardPicture::setScale(const QTransform& boardTwipsToPixels, double factor) {
    m_transform = boardTwipsToPixels;
    m_factor = factor;
    update();
}

void BoardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lines are mapped to pixels before drawing, not through the painter's transform, so that
    // the pen's width stays in pixels: 3 at a factor of 1.5. Under the default transform of 1/15 a
    // pen of 2 would shrink to 0.13.
    painter.setPen(QPen(m_ink, 2 * m_factor));
    for (int l = 0; l < board::kLineCount; ++l)
        painter.drawLine(m_transform.map(board::lineUnderBoxes(l)));
}

BoardLabel::BoardLabel(Kind kind, QWidget* parent) : QLabel(parent), m_kind(kind) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText); // the words come from any word list
    // Moves arrive without a button held too, which lets mouseMoveEvent keep them from the board
    // below.
    setMouseTracking(true);
    if (kind != Kind::Point) {
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
    }
}

void BoardLabel::setFocusColours(const QColor& ring, const QColor& dashes) {
    m_ring = ring;
    m_dashes = dashes;
    update();
}

void BoardLabel::setDragSource(std::function<WordDrag()> source) {
    m_dragSource = std::move(source);
}

void BoardLabel::paintEvent(QPaintEvent* event) {
    // The text drawn as a label without focus draws it: a label that takes the focus lays its
    // text out a pixel higher.
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
    // The inset is half the 3-pixel pen, so the ring stays whole inside the label: at a width of
    // 100 it covers 0 to 3 and 97 to 100.
    const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(m_ring, 3));
    painter.drawRect(ring);
    QPen dashes(m_dashes, 1, Qt::DashLine);
    painter.setPen(dashes);
    painter.drawRect(ring);
}

void BoardLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
    // Cleared here as well as on release, because a drag can swallow the release; the next click
    // would otherwise count as part of that drag.
    m_dragged = false;
    m_pressAt = event->position().toPoint();
}

void BoardLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    // Taken here: the board below would set its own pointer.
    event->accept();
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) || !m_dragSource)
        return;
    if ((event->position().toPoint() - m_pressAt).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Asked only once the pointer has gone far enough. With no move to carry, the label stays
    // pressed and its release still counts as a click.
    const WordDrag source = m_dragSource();
    if (source.move.isEmpty())
        return;
    // Both flags are set before exec, which handles events while the drag lasts and may bring some
    // to this label.
    m_pressed = false;
    m_dragged = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(wordDragData(source.move, source.word));
    // The word itself follows the pointer.
    QWidget* look = source.look ? source.look : this;
    // The pixmap is made in device pixels: a label of 80 by 20 at a ratio of 2 needs 160 by 40, or
    // the word would look blurred.
    QPixmap picture(look->size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    look->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    drag->setPixmap(picture);
    // The label's own picture hangs from the point where it was pressed; another label's picture
    // has no such point and is held by its middle.
    drag->setHotSpot(look == this ? m_pressAt : look->rect().center());
    drag->exec(Qt::MoveAction);
    emit dragEnded();
}

void BoardLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Kept aside so that both flags are already clear when released() runs its handlers. Letting
    // go outside the label reports nothing.
    const bool dragged = m_dragged;
    m_pressed = false;
    m_dragged = false;
    if (!dragged && rect().contains(event->position().toPoint()))
        emit released();
}

void BoardLabel::dragEnterEvent(QDragEnterEvent* event) {
    if (!wordDragMove(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void BoardLabel::dropEvent(QDropEvent* event) {
    // An empty move means the drag is not one of ours. Whether the move fits this label is left to
    // whoever receives dropped().
    const QString move = wordDragMove(event->mimeData());
    if (move.isEmpty())
        return;
    event->acceptProposedAction();
    emit dropped(move);
}

void installBoardAccessibility() {
    // The initialiser of a static local runs once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(boardAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
