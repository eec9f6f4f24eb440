// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a game in the real main window until it is killed: a new puzzle, then moves at random.
// Before each move it prints "next <position>", the position the move will save, and after it
// "saved <position>"; a position is the ten target tags as digits.
//   scripted_player <program folder> <seed> [new puzzle every N moves]
// With a third argument it also leaves its game for a new one every N moves, printing "started"
// each time it begins one.
#include "game/saved_game.h"
#include "game/ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr qint64 kLifetimeMs = 20'000; // ends a player whose test has gone away

void say(const char* what, const Position& position) {
    std::printf("%s %s\n", what, qPrintable(formatPosition(position)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const int newEvery = argc == 4 ? std::atoi(argv[3]) : 0;
    int moves = 0;
    Form1 window(QString::fromLocal8Bit(argv[1]));
    std::mt19937 random(std::uint32_t(std::strtoul(argv[2], nullptr, 10)));
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    QElapsedTimer life;
    life.start();

    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (life.elapsed() > kLifetimeMs)
            QCoreApplication::exit(1);
        if (!window.startupDone())
            return;
        if (!window.state().hasPuzzle() || (newEvery && ++moves % newEvery == 0)) {
            window.newPuzzle();
            if (window.state().hasPuzzle()) {
                if (newEvery)
                    std::printf("started\n");
                say("saved", window.state().position());
            }
            return;
        }
        const int roll = pick(0, 9);
        const Move move = roll < 6   ? Move::dropWord(pick(1, 8), pick(1, 10))
                          : roll < 8 ? Move::liftWord(pick(1, 10))
                                     : Move::of(roll == 8 ? Move::Kind::Undo : Move::Kind::Redo);
        GameState next = window.state();
        next.apply(move);
        // A solved game is not kept, so the player stops short of a full board.
        if (next.boardVerdict().kind != BoardVerdict::Kind::NotFull ||
            next.position() == window.state().position())
            return;
        say("next", next.position());
        window.play(move);
        say("saved", window.state().position());
    });
    step.start(0);
    return QApplication::exec();
}
