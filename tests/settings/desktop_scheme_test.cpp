// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following the desktop: its palette says whether it is dark, and the scheme follows that.
#include "settings/desktop_scheme.h"
#include "test_files.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class DesktopSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QGuiApplication::setPalette(QPalette()); }

    void followsThePalette_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("chosen"); // for xp, the first of the shipped schemes
        QTest::newRow("light") << QColor(239, 239, 239) << false << "xp.col";
        QTest::newRow("dark") << QColor(35, 38, 41) << true << "night.col";
        QTest::newRow("mid grey, light text reads better")
            << QColor(100, 100, 100) << true << "night.col";
    }
    void followsThePalette() {
        QFETCH(QColor, window);
        QFETCH(bool, dark);
        QFETCH(QString, chosen);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        QGuiApplication::setPalette(palette);
        QCOMPARE(desktopIsDark(), dark);
        QCOMPARE(schemeForDesktop(dataFile(QStringLiteral("all.col")), QStringLiteral("xp.col")),
                 chosen);
    }
};

QTEST_MAIN(DesktopSchemeTest)
#include "desktop_scheme_test.moc"
