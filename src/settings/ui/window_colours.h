// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SetCol and SetMenuCol: the main window, its menus and the message box painted in the current
// scheme.
#pragma once

#include "display/board_colours.h"
#include "settings/colours.h"

#include <QString>

#include <vector>

class BoxControl;
class QFrame;
class QLabel;
class QMenuBar;
class QStatusBar;
class QWidget;

// The parts of the main window that take the scheme's colours.
struct SchemedWindow {
    QWidget* inner = nullptr;         // the window's inner area
    std::vector<BoxControl*> buttons; // the box buttons
    QWidget* board = nullptr;         // Picture2
    QLabel* caption = nullptr;        // Label2
    std::vector<QFrame*> points;      // Lts(0..9), brought to the front
    std::vector<QWidget*> targets;    // wn(1..10)
    std::vector<QWidget*> words;      // pw(1..8), brought to the front
    QStatusBar* status = nullptr;
    QMenuBar* menuBar = nullptr;
};

// Paints the parts and the message box from the shared scheme SchCol, and sets BtnColIdx to 4;
// the menus keep their colour when SchName names a default scheme. The looks it painted with,
// for what the window draws itself.
BoardColours SetCol(const SchemedWindow& window, const QString& SchName);

// The menu bar and all its menus on one face, with text that reads on it.
void SetMenuCol(QMenuBar* menuBar, ColourValue colour);
