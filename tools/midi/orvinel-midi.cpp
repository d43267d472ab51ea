// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a standard MIDI file from note data: orvinel-midi <notes.txt> <out.mid>
#include "notedata.h"
#include "smf.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvinel-midi <notes.txt> <out.mid>\n");
        return 2;
    }
    try {
        const auto song = orvinel::midi::readNoteFile(argv[1]);
        orvinel::midi::writeSmfFile(song, argv[2]);
        std::printf("%s: %zu tracks, %.1f s\n", argv[2], song.tracks.size(), song.lengthSeconds());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
