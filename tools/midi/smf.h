// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard MIDI files (format 1) from a song: a conductor track with the title, the time
// signature and the tempos, then one track per part with its set-up, notes and controllers.
#pragma once

#include "notedata.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvinel::midi
{

std::vector<std::uint8_t> writeSmf(const Song& song);
// Writes the file whole or not at all; throws std::runtime_error when it cannot.
void writeSmfFile(const Song& song, const std::string& path);

} // namespace orvinel::midi
