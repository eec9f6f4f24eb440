// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Adds schemes to a scheme file as fast as it can, for the test of two copies editing at once.
//   scheme_adder <all.col> <prefix> <count>
// Waits until the file "<all.col>.go" exists, so that two adders start together.
#include "settings/scheme_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: scheme_adder <all.col> <prefix> <count>\n");
        return 2;
    }
    const QString path = args.at(1);
    const int count = args.at(3).toInt();
    for (int waited = 0; !QFile::exists(path + QStringLiteral(".go")); ++waited) {
        if (waited > 20'000)
            return 3;
        QThread::usleep(500);
    }
    SchemeTable table{};
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        MakeScheme(RGB(i % 256, 100, 50), 100, table);
        if (!AddScheme(path, args.at(2) + QString::number(i), table).ok)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
