// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The machine's physical memory in bytes; 0 when the system does not tell.
std::uint64_t physicalMemory();
