// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following the desktop: whether its colours are dark, and the scheme of the file that suits them.
#pragma once

#include <QString>

// Whether the desktop is set to dark colours: its own word where Qt offers it, else its palette.
bool desktopIsDark();

// The scheme key to use when following the desktop: the current one when it already matches the
// desktop's lightness, else the first scheme of the file that does; the current one when none
// does or the file cannot be read.
QString schemeForDesktop(const QString& AllColPath, const QString& SchName, bool darkDesktop);
// The same for the desktop as it is set now.
QString schemeForDesktop(const QString& AllColPath, const QString& SchName);
