// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box type string parser against the keyword tables of the message box.
#include "controls/message_type.h"
#include "fuzz_support.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Keys are in lower case because expectedType lowers the whole string before it looks anything up.
// The numbers are compared directly with the parser's icons; no keyword gives 9.
const QHash<QString, int>& pictureKeywords() {
    static const QHash<QString, int> table{
        {"vbquestion", 0}, {"vbexclamation", 1}, {"vbinformation", 2}, {"vberror", 3},
        {"vbcritical", 4}, {"vbhappy", 5},       {"vbtrash", 6},       {"vbprint", 7},
        {"vblighton", 8},  {"vbcustom", 10},
    };
    return table;
}

// The order inside each list is the order in which the buttons must come out. "vbnormal" differs
// from "vbok" only in its answer, 0 instead of 1.
const QHash<QString, QList<MessageButton>>& buttonKeywords() {
    const MessageButton ok{"Ok", 1}, cancel{"Cancel", 2}, abort{"Abort", 3}, retry{"Retry", 4},
        ignore{"Ignore", 5}, yes{"Yes", 6}, no{"No", 7};
    static const QHash<QString, QList<MessageButton>> table{
        {"vbok", {ok}},
        {"vbokonly", {ok}},
        {"vbokcancel", {ok, cancel}},
        {"vbcancel", {cancel}},
        {"vbabort", {abort}},
        {"vbretry", {retry}},
        {"vbignore", {ignore}},
        {"vbabortretryignore", {abort, retry, ignore}},
        {"vbretrycancel", {retry, cancel}},
        {"vbyes", {yes}},
        {"vbno", {no}},
        {"vbyesno", {yes, no}},
        {"vbyesnocancel", {yes, no, cancel}},
        {"vbnormal", {{"Ok", 0}}},
    };
    return table;
}

MessageType expectedType(const QString& typ) {
    QSet<int> icons;
    QList<MessageButton> buttons;
    const QString lower = typ.toLower();
    const QStringList pieces = lower.isEmpty() ? QStringList() : lower.split(QLatin1Char('+'));
    for (QString piece : pieces) {
        // Only the space character is trimmed, and only at the ends: " vbok " matches, while a tab
        // or an inner space leaves a piece that matches nothing and is skipped.
        while (piece.startsWith(QLatin1Char(' ')))
            piece.remove(0, 1);
        while (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        if (const auto icon = pictureKeywords().find(piece); icon != pictureKeywords().end())
            icons.insert(*icon);
        // Buttons add up, repeats included, whereas the set keeps an icon once:
        // "vbquestion+vbok+vbquestion+vbok" gives icon 0 and two Ok buttons.
        for (const MessageButton& b : buttonKeywords().value(piece))
            buttons.append(b);
    }
    // "vbquestion" alone, or an empty string, still gets a button to close with.
    if (buttons.isEmpty())
        buttons.append({"Ok", 1});
    MessageType type;
    type.icons = icons.values();
    // QSet has no fixed order and the check compares lists, so the parser must return its icons
    // ascending.
    std::sort(type.icons.begin(), type.icons.end());
    // Surplus buttons are cut from the end, so the earliest keywords win.
    type.buttons = buttons.mid(0, kMessageButtonCount);
    return type;
}

// For failure messages: "vbquestion+vbyesno" shows as "0 Yes=6 No=7".
QString describe(const MessageType& t) {
    QStringList parts;
    for (int icon : t.icons)
        parts.append(QString::number(icon));
    for (const MessageButton& b : t.buttons)
        parts.append(QStringLiteral("%1=%2").arg(b.caption).arg(b.answer));
    return parts.join(u' ');
}

} // namespace

// Input: the type string; UTF-8 bytes, with invalid ones as Qt decodes them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString typ = QString::fromUtf8(fuzzBytes(data, size));
    const MessageType got = parseMessageType(typ);
    const MessageType want = expectedType(typ);
    FUZZ_CHECK(got.icons == want.icons && got.buttons == want.buttons,
               typ + QStringLiteral(": ") + describe(got) + QStringLiteral(" / ") + describe(want));
    FUZZ_CHECK(!got.buttons.isEmpty() && got.buttons.size() <= kMessageButtonCount, typ);
    // Since the lists already match, this ties the numbers in pictureKeywords to the header's
    // constants.
    for (int icon : got.icons)
        FUZZ_CHECK(icon >= 0 && icon < kMessageIconCount && icon != kIconNone, typ);
    return 0;
}
