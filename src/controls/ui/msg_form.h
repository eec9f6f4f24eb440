// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MsgForm, the program's message box window, and MsgboxA, the call that shows it and waits.
#pragma once

#include "controls/message_type.h"
#include "settings/colours.h"

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>

class BoxControl;
class QLabel;

// A colour argument of MsgboxA that leaves the colour as it is (the callers' -1).
inline constexpr ColourValue kKeepColour = 0xFFFFFFFFu;
// The system window background, the colour of the main window's hidden list box.
inline constexpr ColourValue kSystemWindowColour = 0x80000005u;
// The system colours written on that background and used for button faces.
inline constexpr ColourValue kSystemWindowText = 0x80000008u;
inline constexpr ColourValue kSystemButtonFace = 0x8000000Fu;

class MsgForm : public QDialog {
    Q_OBJECT
public:
    explicit MsgForm(QWidget* parent = nullptr);

    // Kept from call to call; MsgboxA gives ButtonColor to all three buttons each time.
    ColourValue BackColor() const { return m_backColor; }
    void SetBackColor(ColourValue colour);
    ColourValue ForeColor() const { return m_foreColor; }
    void SetForeColor(ColourValue colour);
    ColourValue ButtonColor() const { return m_buttonColor; }
    void SetButtonColor(ColourValue colour);

    // Shows s with the pictures and buttons typ asks for and waits for a button; returns its
    // answer. A call made while the box is already open leaves that box alone and returns 0.
    int MsgboxA(const QString& s, const QString& typ = QString(), ColourValue BGCol = kKeepColour,
                ColourValue cmdcol = kKeepColour);

    // Sizes the window and places buttons 0..index below the text.
    void LayOutMessage(int index);

    QLabel* Label1() const { return m_label; }
    QLabel* icons(int index) const { return m_icons.at(std::size_t(index)); }
    BoxControl* cmd(int index) const { return m_cmd.at(std::size_t(index)); }
    int answer() const { return m_answer; }
    // The size LayOutMessage gave the window, frame and title bar included, in pixels.
    QSize outerSize() const { return m_outerSize; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void answerWith(int index);
    BoxControl* buttonForLetter(const QKeyEvent* event) const;
    void applyOuterSize();
    void centreOverOwner();
    QSize textSize(const QString& text) const;
    QSize textRoom() const;

    QLabel* m_label = nullptr;
    std::array<QLabel*, kMessageIconCount> m_icons{};
    std::array<BoxControl*, kMessageButtonCount> m_cmd{};
    std::array<int, kMessageButtonCount> m_cmdAnswer{};
    int m_lastButton = -1;
    int m_answer = 0;
    // The letter key holding a button down until its release, 0 while none does.
    int m_letterKey = 0;
    BoxControl* m_letterButton = nullptr;
    ColourValue m_backColor = kSystemWindowColour;
    ColourValue m_foreColor = RGB(0, 0, 0);
    ColourValue m_buttonColor = kSystemWindowColour;
    QSize m_outerSize;
    QPointer<QWidget> m_owner;
};

// The one message box of the program, created on first use and only hidden afterwards.
MsgForm* msgForm();

// The message box the whole program calls; see MsgForm::MsgboxA.
int MsgboxA(const QString& s, const QString& typ = QString(), ColourValue BGCol = kKeepColour,
            ColourValue cmdcol = kKeepColour);

// The box's window, button and text colours, put on it now or when it is first made.
void setMsgFormColours(ColourValue back, ColourValue button, ColourValue fore);

// The look the message box has from start-up on: listColour (the main window's list box
// background) for the window, system button faces and window text, Arial 9, the title
// "Quintrel".
void applyMsgFormStartupLook(ColourValue listColour = kSystemWindowColour);
