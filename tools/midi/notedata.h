// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The note data of the program's music: a plain text score, read into a song whose times are
// MIDI ticks. The format is described in README.md beside this file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvinel::midi
{

// Ticks per quarter note. Divisible by 2, 3, 4, 5, 6, 8, 10, 12, 16, 32 so that the usual
// tuplets land on whole ticks.
constexpr int kTicksPerBeat = 480;

// A fault in the note data; what() reads "file:line: message".
class NoteDataError : public std::runtime_error
{
public:
    NoteDataError(const std::string& file, int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

struct Note {
    long tick = 0;
    long length = 0;
    int pitch = 60;
    int velocity = 80;
};

struct Controller {
    long tick = 0;
    int number = 0;
    int value = 0;
};

struct Track {
    std::string name;
    int channel = 0; // 0 to 15
    int program = 0;
    int volume = 100;
    int pan = 64;
    int expression = 127;
    int reverb = -1; // -1: not sent, the synthesiser keeps its default
    int chorus = -1;
    std::vector<Note> notes;
    std::vector<Controller> controllers; // after tick 0, in time order
};

struct Tempo {
    long tick = 0;
    double beatsPerMinute = 120;
};

struct Song {
    std::string title;
    int beatsPerBar = 4;       // numerator of the time signature
    int beatUnit = 4;          // its denominator, a power of two
    std::vector<Tempo> tempos; // in time order, the first at tick 0
    std::vector<Track> tracks;
    long endTick = 0; // where the longest voice ends, rests included

    long ticksPerBar() const { return long(beatsPerBar) * kTicksPerBeat * 4 / beatUnit; }
    // Playing time from the start to the tick, following the tempo changes.
    double secondsAt(long tick) const;
    double lengthSeconds() const { return secondsAt(endTick); }
};

// Reads note data; fileName is only used in error messages. Throws NoteDataError.
Song parseNoteData(std::string_view text, const std::string& fileName);
// Reads a note data file; an unreadable file is an error at line 0.
Song readNoteFile(const std::string& path);

} // namespace orvinel::midi
