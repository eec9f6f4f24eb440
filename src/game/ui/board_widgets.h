// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's pieces as widgets: the picture that draws the star's lines, and labels for the
// points, targets and tray words that report releases, keys, drags and drops.
#pragma once

#include "game/board.h"

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <array>
#include <functional>

class QMimeData;

// The drag payload of a word: a move's text form ("w3" from the tray, "l7" off target 7).
inline constexpr char kWordDragFormat[] = "application/x-quintrel-word";
QMimeData* wordDragData(const QString& moveText, const QString& word);
// The move text a drag carries; empty when it is not one of ours.
QString wordDragMove(const QMimeData* data);

// Picture2: the board background with the five lines of the star.
class BoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);
    void setInk(const QColor& ink);
    // Board twips to this widget's pixels, and the factor the lines' width grows by.
    void setScale(const QTransform& boardTwipsToPixels, double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_ink;
    QTransform m_transform = QTransform::fromScale(1.0 / 15, 1.0 / 15);
    double m_factor = 1.0;
};

// What a drag from a label carries: a move's text form, the word, and the label whose picture
// follows the pointer (a placed word's own label, not the target it was taken from).
struct WordDrag {
    QString move;
    QString word;
    QWidget* look = nullptr;
};

// A label for the point letters, the targets and the word tray.
class BoardLabel : public QLabel {
    Q_OBJECT
public:
    enum class Kind { Point, Target, Word };
    explicit BoardLabel(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // The focus mark's two colours: a solid ring and a dashed one over it, so that one of
    // them stands out on any background.
    void setFocusColours(const QColor& ring, const QColor& dashes);
    // What a drag from this label carries; none when the function is empty or gives no move.
    void setDragSource(std::function<WordDrag()> source);

signals:
    void released(); // any mouse button let go over the label, when no drag took place
    void dropped(const QString& moveText);
    void dragEnded(); // a drag from this label was dropped or given up

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Kind m_kind;
    QColor m_ring{Qt::black};
    QColor m_dashes{Qt::white};
    std::function<WordDrag()> m_dragSource;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_dragged = false;
};

// The labels of the board and the tray, indexed as the game names them.
struct BoardLabels {
    std::array<BoardLabel*, board::kPointCount> Lts{};
    std::array<BoardLabel*, board::kTargetCount + 1> wn{}; // wn(1..10)
    std::array<BoardLabel*, board::kWordCount + 1> pw{};   // pw(1..8)
};

// Gives the board's labels and box buttons the roles a screen reader expects.
void installBoardAccessibility();
