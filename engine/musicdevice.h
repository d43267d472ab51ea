// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvinel
{

// The intro's music device, driven by the commands a MIDI sequencer understands. It reports
// nothing back: without sound, soundfont or file it simply stays silent.
class MusicDevice
{
public:
    virtual ~MusicDevice() = default;
    virtual void open(const QString& midiFile) = 0;
    virtual void play() = 0;
    virtual void close() = 0;
};

} // namespace orvinel
