// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping top-level windows wholly on the screen of the window they belong to.
#pragma once

#include <QRect>

class QScreen;
class QWidget;

// The screen that holds the middle of owner's window; the primary screen without an owner.
QScreen* ownerScreen(const QWidget* owner);

// The part of owner's screen that windows may cover; empty when there is no screen at all.
QRect ownerArea(const QWidget* owner);

// frame moved, not resized, as little as needed to lie within area; a frame larger than area
// keeps its top-left corner (title bar and first buttons) inside it.
QRect fitInto(const QRect& frame, const QRect& area);

// Moves window so that its frame lies on owner's screen.
void keepOnOwnerScreen(QWidget* window, const QWidget* owner);
