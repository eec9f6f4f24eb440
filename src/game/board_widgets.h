// The board's pieces as widgets: the picture that draws the star's lines, and labels that
// report a release of any mouse button over them.
#pragma once

#include <QLabel>
#include <QWidget>

// Picture2: the board background with the five lines of the star.
class BoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);
    void setInk(const QColor& ink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_ink;
};

// A label for the point letters, the targets and the word tray.
class BoardLabel : public QLabel {
    Q_OBJECT
public:
    explicit BoardLabel(QWidget* parent = nullptr);

signals:
    void released(); // any mouse button let go over the label

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
