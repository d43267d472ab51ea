#pragma once

#include "musicdevice.h"

#include <QString>

#include <fluidsynth.h>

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
class FluidMusicDevice : public MusicDevice
{
public:
    FluidMusicDevice();
    ~FluidMusicDevice() override;

    void open(const QString& midiFile) override;
    void play() override;
    void close() override;

    // Blocks until every command given so far has been carried out (tests, benchmarks).
    void waitUntilIdle();
    // Whether a piece is playing now (false without a sound device).
    bool isPlaying();

    // The first General MIDI soundfont of the system, or empty.
    static QString systemSoundfont();
    // The synthesiser as the device plays: louder than FluidSynth's quiet default, so the
    // music is heard at normal volume, with reverb and chorus. Tests render with the same.
    static constexpr double kGain = 0.8;
    static void applySynthSettings(fluid_settings_t* settings);

private:
    struct Engine;
    void post(std::function<void(Engine&)> command);
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void(Engine&)>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace orvinel
