// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PausePanel: covers the whole board while the game is paused, in the scheme's colours; a key or
// a click on it goes on with the game.
#pragma once

#include <QLabel>

class PausePanel : public QLabel {
    Q_OBJECT
public:
    explicit PausePanel(QWidget* board);

    // Over the whole board with the keyboard's focus, its word in the family at points, or
    // out of the way.
    void showPaused(bool paused, const QString& family, double points);

signals:
    void goOn();

protected:
    bool event(QEvent* event) override;
};
