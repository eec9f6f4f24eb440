// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BoxControl, the program's own push button: a flat face with raised edges, sunk while pressed.
#pragma once

#include "settings/colours.h"

#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QString>

// The system button-text colour, the face and caption colour of a button nobody has set.
inline constexpr ColourValue kSystemButtonText = 0x80000012u;

class BoxControl : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit BoxControl(QWidget* parent = nullptr);

    // A "&" before a letter of the caption makes that the button's key letter: drawn underlined,
    // and Alt with it presses the button while its window is active ("&&" is an ampersand).
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    ColourValue ForeColor() const { return m_foreColor; }
    void SetForeColor(ColourValue colour);
    ColourValue BackColor() const { return m_backColor; }
    void SetBackColor(ColourValue colour);

    // FontSize, FontBold and FontItalic read and write the same font as Font.
    QFont Font() const { return m_font; }
    void SetFont(const QFont& font);
    float FontSize() const { return float(m_font.pointSizeF()); }
    void SetFontSize(float points);
    bool FontBold() const { return m_font.bold(); }
    void SetFontBold(bool bold);
    bool FontItalic() const { return m_font.italic(); }
    void SetFontItalic(bool italic);

    // Drawn at its natural size over the caption; a null pixmap removes it.
    QPixmap Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);

    // True while a mouse button or a key holds the button down (the sunken frame).
    bool isPressed() const { return frameStyle() != QFrame::NoFrame; }

    // A key pressing the button as the left mouse button does in its middle: keyDown sinks it
    // and raises MouseDown, keyUp lifts it and raises Click. Space does this on a focused
    // button; a window may give other keys to its buttons. keyUp without keyDown does nothing.
    void keyDown(Qt::KeyboardModifiers modifiers = {});
    void keyUp(Qt::KeyboardModifiers modifiers = {});

    void Refresh() { update(); }

    // Where DrawBox puts the caption's top-left corner, in twips: outerWidth is the control's
    // width, areaHeight the height inside its frame, the text sizes as measured.
    static QPointF captionOrigin(double outerWidth, double areaHeight, double textWidth,
                                 double lineHeight);
    // Where DrawBox puts a picture of the given size in pixels, in twips inside the frame.
    static QPointF pictureOrigin(QSizeF area, QSizeF picturePixels);

signals:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseDown(int Button, int Shift, float x, float y);
    void Click(int Button, int Shift, float x, float y);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DrawBox(QPainter& painter);
    void drawFocusMark(QPainter& painter);
    void setPressed(bool pressed);
    void dropKeyPress();

    QString m_caption;
    ColourValue m_foreColor = kSystemButtonText;
    ColourValue m_backColor = kSystemButtonText;
    QFont m_font;
    QPixmap m_picture;
    bool m_keyHeld = false;
    int m_keyLetter = 0; // the shortcut id of Alt and the key letter, 0 while there is none
};

// An SVG picture rendered at its own size for a screen of the given pixel ratio.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio = 1.0);
