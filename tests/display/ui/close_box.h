// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: the close box of a top-level window, pressed as the window manager passes it on.
#pragma once

class QWidget;

// Sends window the X server's message that its close box was pressed; false without a server.
bool pressCloseBox(const QWidget* window);
