// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nearest limits for the game's start-up: an empty main window of a given size and nothing
// else, or with "menu" the same window with the game's two menus and one line of text, the least
// that loads fonts and the menu bar's pictures.
//   bench_bare_window WIDTH HEIGHT [menu]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    if (args.value(3) == QLatin1String("menu")) {
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.menuBar()->addMenu(QStringLiteral("Puzzle"));
        window.setCentralWidget(
            new QLabel(QStringLiteral("Dictionary: english1.txt (1991 words)")));
    }
    if (args.size() >= 3)
        window.setFixedSize(args[1].toInt(), args[2].toInt());
    window.show();
    return QApplication::exec();
}
