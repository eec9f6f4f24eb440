// The saved-game reader on any bytes: it never fails, and whatever it accepts writes back to a
// file that reads as the same game.
#include "fuzz_support.h"
#include "game/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SavedGame> game = parseSavedGame(fuzzBytes(data, size));
    if (!game)
        return 0;
    FUZZ_CHECK(game->cursor < game->history.size(), game->code);
    FUZZ_CHECK(!game->code.isEmpty(), QStringLiteral("empty code"));
    const QByteArray again =
        (formatSavedGame(*game).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    const std::optional<SavedGame> reread = parseSavedGame(again);
    FUZZ_CHECK(reread && *reread == *game, QString::fromUtf8(again));
    return 0;
}
