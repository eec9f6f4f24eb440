// The statistics window: what the game session counted, listed, and a reset that asks first.
#pragma once

#include <QPalette>

#include <functional>

class GameSession;
class QWidget;

// Modal over parent, in the given colours; afterReset runs once the player reset everything.
void showStatisticsWindow(QWidget* parent, GameSession& session, const QPalette& looks,
                          const std::function<void()>& afterReset);
