// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../settings_fixtures.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Runs both settings test objects in turn under one QApplication and returns their failures added
// together, so a pass in the second cannot hide an earlier failure.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintrel"));
    int failures = 0;
    for (auto* make : {newColourPickerTest, newOptionsWindowTest}) {
        const std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
