// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options window's contrast panel: how readable the previewed scheme's text is, one line per
// text, its name as a sample in its colours, then its contrast ratio and whether that passes.
#pragma once

#include "display/board_colours.h"

#include <QWidget>

#include <array>

class QLabel;

class ContrastPanel : public QWidget {
public:
    enum Line { InkOnBoard, InkOnButtons, PlacedOnButtons, LineCount };

    explicit ContrastPanel(QWidget* parent = nullptr);

    // The lines afresh for the looks the main window paints with.
    void showLooks(const BoardColours& looks);

    QLabel* sample(Line line) const { return m_lines[line].sample; }
    QLabel* ratio(Line line) const { return m_lines[line].ratio; }

private:
    struct Row {
        QLabel* sample = nullptr; // names the text, in its colours
        QLabel* ratio = nullptr;
    };
    std::array<Row, LineCount> m_lines{};
};
