// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/message_type.h"

#include <QCoreApplication>
#include <algorithm>
#include <initializer_list>

namespace {

struct IconKeyword {
    const char* keyword;
    int icon;
};

// Keywords must be lower case here, because parseMessageType lowers the whole string before
// comparing.
constexpr IconKeyword kIconKeywords[] = {
    {"vbquestion", kIconQuestion},
    {"vbexclamation", kIconExclamation},
    {"vbinformation", kIconInformation},
    {"vberror", kIconError},
    {"vbcritical", kIconCritical},
    {"vbhappy", kIconHappy},
    {"vbtrash", kIconTrash},
    {"vbprint", kIconPrint},
    {"vblighton", kIconLightOn},
    {"vbcustom", kIconCustom},
};

struct ButtonKeyword {
    const char* keyword;
    std::initializer_list<int> answers;
};

// Answers stand in the order their buttons appear, left to right. The arrays behind these lists
// live as long as the table itself.
const ButtonKeyword kButtonKeywords[] = {
    {"vbok", {kAnswerOk}},
    {"vbokonly", {kAnswerOk}},
    {"vbokcancel", {kAnswerOk, kAnswerCancel}},
    {"vbcancel", {kAnswerCancel}},
    {"vbabort", {kAnswerAbort}},
    {"vbretry", {kAnswerRetry}},
    {"vbignore", {kAnswerIgnore}},
    {"vbabortretryignore", {kAnswerAbort, kAnswerRetry, kAnswerIgnore}},
    {"vbretrycancel", {kAnswerRetry, kAnswerCancel}},
    {"vbyes", {kAnswerYes}},
    {"vbno", {kAnswerNo}},
    {"vbyesno", {kAnswerYes, kAnswerNo}},
    {"vbyesnocancel", {kAnswerYes, kAnswerNo, kAnswerCancel}},
    {"vbnormal", {kAnswerNormal}},
};

// The caption is looked up at each call, so it follows the translation installed at that moment.
QString captionFor(int answer) {
    switch (answer) {
    case kAnswerCancel:
        return QCoreApplication::translate("MessageBox", "Cancel");
    case kAnswerAbort:
        return QCoreApplication::translate("MessageBox", "Abort");
    case kAnswerRetry:
        return QCoreApplication::translate("MessageBox", "Retry");
    case kAnswerIgnore:
        return QCoreApplication::translate("MessageBox", "Ignore");
    case kAnswerYes:
        return QCoreApplication::translate("MessageBox", "Yes");
    case kAnswerNo:
        return QCoreApplication::translate("MessageBox", "No");
    default: // Ok and the "vbnormal" Ok
        return QCoreApplication::translate("MessageBox", "Ok");
    }
}

// Only blanks are cut, as around the "+" in "vbQuestion + vbYesNo"; other white space is kept.
QStringView trimBlanks(QStringView piece) {
    while (piece.startsWith(u' '))
        piece = piece.mid(1);
    while (piece.endsWith(u' '))
        piece.chop(1);
    return piece;
}

} // namespace

// For "vbCritical + vbYesNo" the pieces are "vbcritical " and " vbyesno"; once trimmed they give
// icon 4 and the buttons Yes (6) and No (7).
MessageType parseMessageType(const QString& typ) {
    MessageType type;
    const QString lower = typ.toLower();
    if (!lower.isEmpty()) {
        // The pieces are views into lower, which therefore has to outlive this loop unchanged.
        for (QStringView piece : QStringView(lower).split(u'+')) {
            piece = trimBlanks(piece);
            for (const IconKeyword& entry : kIconKeywords) {
                if (piece == QLatin1StringView(entry.keyword) && !type.icons.contains(entry.icon))
                    type.icons.append(entry.icon);
            }
            for (const ButtonKeyword& entry : kButtonKeywords) {
                if (piece != QLatin1StringView(entry.keyword))
                    continue;
                // The limit is tested per button, so a keyword can be cut short:
                // "vbyesno+vbretrycancel" gives Yes, No and Retry. Repeats are kept, unlike icons:
                // "vbok+vbok" gives two Ok buttons.
                for (int answer : entry.answers) {
                    if (type.buttons.size() < kMessageButtonCount)
                        type.buttons.append({captionFor(answer), answer});
                }
            }
        }
    }
    // This keeps the promise of at least one button, also for a string that names only icons.
    if (type.buttons.isEmpty())
        type.buttons.append({captionFor(kAnswerOk), kAnswerOk});
    // Icons were appended in the order written; "vbtrash+vbquestion" gives 6, 0 until sorted to 0,
    // 6.
    std::sort(type.icons.begin(), type.icons.end());
    return type;
}
