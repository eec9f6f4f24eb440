// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes quintrel.cfg and all.col step after step until it is killed. It starts from the step
// the files on disk hold, read through the program's own readers, and prints "ready" with both.
//   interrupted_writer <folder> [--plain] [--steps N]
// --plain writes each file in place, in small pieces, as a careless writer would; --steps ends
// the run by itself after N steps of each file.
#include "interrupted_write_content.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Ends a writer whose test has gone away.
constexpr qint64 kLifetimeMs = 20'000;

int fail(const char* what) {
    std::fprintf(stderr, "interrupted_writer: %s\n", what);
    return 3;
}

bool writeInPieces(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    for (qsizetype at = 0; at < bytes.size(); at += 4096) {
        if (file.write(bytes.mid(at, 4096)) < 0)
            return false;
    }
    return true;
}

QByteArray stampLine() {
    return QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")).toUtf8() +
           "\r\n";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail("usage: interrupted_writer <folder> [--plain] [--steps N]");
    const QString AppDir = args.at(1) + QLatin1Char('/');
    const bool plain = args.contains(QStringLiteral("--plain"));
    const qsizetype stepsAt = args.indexOf(QStringLiteral("--steps"));
    const int steps = stepsAt > 0 && stepsAt + 1 < args.size() ? args.at(stepsAt + 1).toInt() : -1;
    const QString cfgPath = cfgFilePath(AppDir);
    const QString colPath = allColPath(AppDir);

    StoredSettings stored;
    if (ReadcfgFile(AppDir, stored) != CfgReadOutcome::Read)
        return fail("quintrel.cfg could not be read");
    static const QRegularExpression generation(QStringLiteral("^gen(\\d+)\\.col$"));
    const QRegularExpressionMatch cfgMatch = generation.match(stored.SchName);
    if (!cfgMatch.hasMatch())
        return fail("quintrel.cfg holds no step");
    int cfgAt = cfgMatch.captured(1).toInt();

    SchemeTable alpha{};
    if (!ReadScheme(colPath, kReplacedScheme + QStringLiteral(".col"), alpha).ok)
        return fail("all.col holds no alpha.col");
    int colAt = int((alpha[0] & 0xFF) + 256 * ((alpha[0] >> 8) & 0xFF));
    const QStringList names = schemeNames(colPath);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (name->startsWith(QLatin1Char('g'))) {
            colAt = std::max(colAt, name->mid(1).toInt());
            break;
        }
    }

    std::printf("ready %d %d\n", cfgAt, colAt);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step != steps && clock.elapsed() < kLifetimeMs; ++step) {
        ++cfgAt;
        const bool cfgWritten =
            plain ? writeInPieces(cfgPath, stampLine() + cfgBytesAfterStampAt(cfgAt))
                  : SavecfgFile(AppDir, settingsAt(cfgAt)).ok;
        if (!cfgWritten)
            return fail("quintrel.cfg could not be written");

        ++colAt;
        const QString name = colAt % 2 ? QStringLiteral("g%1").arg(colAt) : kReplacedScheme;
        const bool colWritten = plain       ? writeInPieces(colPath, allColBytesAt(colAt))
                                : colAt % 2 ? AddScheme(colPath, name, tableAt(colAt)).ok
                                            : ReplaceScheme(colPath, name, tableAt(colAt)).ok;
        if (!colWritten)
            return fail("all.col could not be written");
    }
    return 0;
}
