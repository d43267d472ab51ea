// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "musicdevice.h"

#include <QByteArray>
#include <QString>

#include <fluidsynth.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace orvinel
{

// The music device on FluidSynth with the system's General MIDI soundfont. Every command is
// carried out on a worker thread of its own, so loading the soundfont never holds up the
// windows; the sound itself comes from FluidSynth's audio thread. Without an audio device,
// a soundfont or the file, it stays silent and says nothing.
// Synthesiser and soundfont take several megabytes: they are loaded by the first piece opened
// and let go once nothing has played for a while (closed, or the piece has ended).
class FluidMusicDevice : public MusicDevice
{
public:
    // Where the sound goes: the system's sound devices, or a FluidSynth driver by name with
    // the file it writes to (tests use the "file" driver).
    struct Output {
        QByteArray driver;
        QByteArray file;
    };
    explicit FluidMusicDevice(std::chrono::milliseconds releaseAfter = std::chrono::seconds(2),
                              Output output = {});
    ~FluidMusicDevice() override;

    void open(const QString& midiFile) override;
    void play() override;
    void close() override;

    // Blocks until every command given so far has been carried out (tests, benchmarks).
    void waitUntilIdle();
    // Whether a piece is playing now (false without a sound device).
    bool isPlaying();
    // Whether synthesiser and soundfont are in memory now.
    bool isLoaded();

    // The first General MIDI soundfont of the system, or empty.
    static QString systemSoundfont();
    // The synthesiser as the device plays: louder than FluidSynth's quiet default, so the
    // music is heard at normal volume, with reverb and chorus. Tests render with the same.
    static constexpr double kGain = 0.8;
    static void applySynthSettings(fluid_settings_t* settings);

private:
    struct Engine;
    struct Command {
        std::function<void(Engine&)> run;
        bool music; // open, play, close: the device is in use (a question is not)
    };
    void post(std::function<void(Engine&)> command, bool music = true);
    void run();

    const std::chrono::milliseconds releaseAfter_;
    const Output output_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Command> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace orvinel
