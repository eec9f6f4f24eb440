// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the interrupted writer writes at each step, and how a file is told whole from torn.
#pragma once

#include "settings/config_file.h"
#include "settings/scheme_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Steps of quintrel.cfg: step n holds the scheme name "gen<n>.col" and a font name long enough
// that a write takes many disk blocks.
StoredSettings settingsAt(int n);
// The whole file at step n, but for line 1, the time stamp.
QByteArray cfgBytesAfterStampAt(int n);
// n when bytes are the whole configuration file of step n, time stamp included.
std::optional<int> cfgStep(const QByteArray& bytes);

// Steps of all.col: odd steps add the scheme "g<n>", even steps replace "alpha" with the
// table of step n; many fixed schemes after "alpha" make each rewrite a long one.
inline const QString kReplacedScheme = QStringLiteral("alpha");
SchemeTable tableAt(int n);
// The whole scheme file after step n, in the format the program writes.
QByteArray allColBytesAt(int n);
// n when bytes are the whole scheme file after step n.
std::optional<int> allColStep(const QByteArray& bytes);
