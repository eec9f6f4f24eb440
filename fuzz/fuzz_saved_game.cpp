// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game reader on any bytes, in memory: it never fails, whatever it reads writes back to
// a file that reads as the same game, and any game, at and past every limit, is written so that
// it reads back as the writer says it keeps it.
#include "fuzz_support.h"
#include "game/saved_game.h"

#include <QDataStream>

namespace {

QByteArray fileBytes(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// A game made of the bytes: texts, the clock, the cursor and a history of any length.
SavedGame gameOf(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint8 lengths[3] = {};
    in >> lengths[0] >> lengths[1] >> lengths[2];
    qint64 clock = 0;
    quint32 cursor = 0;
    quint16 positions = 0;
    in >> clock >> cursor >> positions;
    SavedGame game;
    const QByteArray rest = bytes.mid(17);
    game.code = fuzzText(rest.left(lengths[0]));
    game.dictionary = fuzzText(rest.mid(lengths[0], lengths[1]));
    game.grade = fuzzText(rest.mid(lengths[0] + lengths[1], lengths[2]));
    game.elapsedMs = clock;
    game.cursor = cursor;
    game.assisted = clock % 2;
    const QByteArray tags = rest.mid(lengths[0] + lengths[1] + lengths[2]);
    game.history.resize(positions % 300);
    for (std::size_t i = 0; i < game.history.size(); ++i) {
        for (int k = 1; k <= board::kTargetCount; ++k) {
            const qsizetype at = qsizetype(i) * board::kTargetCount + k;
            game.history[i].targetTags[std::size_t(k)] =
                at < tags.size() ? static_cast<signed char>(tags[at]) % 12 : 0;
        }
    }
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const OwnFile<std::optional<SavedGame>> read = parseSavedGame(bytes);
    if (const std::optional<SavedGame>& game = read.value) {
        FUZZ_CHECK(game->cursor < game->history.size(), game->code);
        FUZZ_CHECK(!game->code.isEmpty(), QStringLiteral("empty code"));
        FUZZ_CHECK(storableSavedGame(*game) == *game, game->code);
        const QByteArray again = fileBytes(formatSavedGame(*game));
        const OwnFile<std::optional<SavedGame>> reread = parseSavedGame(again);
        FUZZ_CHECK(reread.verdict == FileVerdict::Whole && reread.value == game,
                   QString::fromUtf8(again));
    }

    const SavedGame made = gameOf(bytes);
    if (!isStorableCode(made.code))
        return 0;
    const SavedGame kept = storableSavedGame(made);
    FUZZ_CHECK(kept.cursor < kept.history.size() && kept.elapsedMs >= 0 &&
                   kept.elapsedMs <= kMaxSavedClockMs,
               QString::number(made.elapsedMs));
    const QByteArray written = fileBytes(formatSavedGame(made));
    const OwnFile<std::optional<SavedGame>> back = parseSavedGame(written);
    FUZZ_CHECK(back.verdict == FileVerdict::Whole && back.value == kept,
               QString::fromUtf8(written));
    return 0;
}
