// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box type string: keywords such as "vbcritical+vbok" turned into pictures and buttons.
#pragma once

#include <QList>
#include <QString>

// The answers MsgboxA returns, the usual message-box codes; "vbnormal" gives an "Ok" that answers
// 0.
inline constexpr int kAnswerNormal = 0;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerAbort = 3;
inline constexpr int kAnswerRetry = 4;
inline constexpr int kAnswerIgnore = 5;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Indexes of the message box pictures; 9 and 10 hold no picture.
enum MessageIcon : int {
    kIconQuestion = 0,
    kIconExclamation = 1,
    kIconInformation = 2,
    kIconError = 3,
    kIconCritical = 4,
    kIconHappy = 5,
    kIconTrash = 6,
    kIconPrint = 7,
    kIconLightOn = 8,
    kIconNone = 9,
    kIconCustom = 10,
};
inline constexpr int kMessageIconCount = 11;
inline constexpr int kMessageButtonCount = 3;

struct MessageButton {
    QString caption;
    int answer = kAnswerOk;

    friend bool operator==(const MessageButton&, const MessageButton&) = default;
};

struct MessageType {
    QList<int> icons; // pictures to show, ascending, each once; they all sit on the same spot
    QList<MessageButton> buttons; // left to right, one to kMessageButtonCount
};

// Reads a "+"-joined, case-blind keyword list. Unknown and empty pieces are ignored; with no
// button keyword the box gets a single "Ok" (1); buttons beyond the box's three are dropped.
MessageType parseMessageType(const QString& typ);
