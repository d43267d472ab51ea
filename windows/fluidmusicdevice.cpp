// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fluidmusicdevice.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace orvinel
{

namespace
{

// FluidSynth reports missing sound devices on stderr; the intro is silent then, not noisy.
void silenceFluidSynth()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

std::vector<QByteArray> availableDrivers()
{
    std::vector<QByteArray> drivers;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsSet("PULSE_SERVER") ||
        (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native"))))
        drivers.push_back("pulseaudio");
    if (!QDir(QStringLiteral("/dev/snd"))
             .entryList({QStringLiteral("pcmC*")}, QDir::System)
             .isEmpty())
        drivers.push_back("alsa");
    if (QFileInfo::exists(QStringLiteral("/dev/dsp"))) drivers.push_back("oss");
    return drivers;
}

} // namespace

struct FluidMusicDevice::Engine {
    explicit Engine(const Output& output) : output(output) {}
    ~Engine() { release(); }

    const Output& output;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    bool loaded() const { return synth != nullptr; }

    // Synthesiser, soundfont and sound device; false, holding nothing, when one is missing.
    // Without a sound device the soundfont is not even read.
    bool load()
    {
        if (driver) return true;
        const std::vector<QByteArray> drivers =
            output.driver.isEmpty() ? availableDrivers() : std::vector{output.driver};
        const QString soundfont = systemSoundfont();
        if (drivers.empty() || soundfont.isEmpty()) return false;
        settings = new_fluid_settings();
        applySynthSettings(settings);
        if (!output.file.isEmpty())
            fluid_settings_setstr(settings, "audio.file.name", output.file.constData());
        synth = new_fluid_synth(settings);
        if (fluid_synth_sfload(synth, QFile::encodeName(soundfont).constData(), 1) !=
            FLUID_FAILED) {
            // Only drivers whose device is there are tried: the sound libraries print their
            // own complaints about missing devices, which the user should not see.
            for (const QByteArray& name : drivers) {
                fluid_settings_setstr(settings, "audio.driver", name.constData());
                driver = new_fluid_audio_driver(settings, synth);
                if (driver) break;
            }
        }
        if (!driver) release();
        return driver != nullptr;
    }

    void closePlayer()
    {
        if (!player) return;
        fluid_player_stop(player);
        fluid_player_join(player);
        delete_fluid_player(player);
        player = nullptr;
        fluid_synth_all_sounds_off(synth, -1);
    }

    void release()
    {
        closePlayer();
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
        driver = nullptr;
        synth = nullptr;
        settings = nullptr;
    }

    // After a quiet while: nothing playing (a piece opened but not yet played still counts).
    void releaseIfSilent()
    {
        if (!player || fluid_player_get_status(player) == FLUID_PLAYER_DONE) release();
    }
};

FluidMusicDevice::FluidMusicDevice(std::chrono::milliseconds releaseAfter, Output output)
    : releaseAfter_(releaseAfter), output_(std::move(output)), worker_([this] { run(); })
{
}

FluidMusicDevice::~FluidMusicDevice()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void FluidMusicDevice::applySynthSettings(fluid_settings_t* settings)
{
    fluid_settings_setnum(settings, "synth.gain", kGain);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
}

QString FluidMusicDevice::systemSoundfont()
{
    for (const char* candidate :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"}) {
        if (QFileInfo::exists(QLatin1String(candidate))) return QLatin1String(candidate);
    }
    return {};
}

void FluidMusicDevice::post(std::function<void(Engine&)> command, bool music)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(command), music});
    }
    wake_.notify_all();
}

void FluidMusicDevice::run()
{
    silenceFluidSynth();
    Engine engine(output_);
    const auto woken = [this] { return stopping_ || !queue_.empty(); };
    auto quietUntil = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!engine.loaded()) {
            wake_.wait(lock, woken);
        } else if (!wake_.wait_until(lock, quietUntil, woken)) {
            // No music command for a while: a piece still playing is looked at again later.
            busy_ = true;
            lock.unlock();
            engine.releaseIfSilent();
            quietUntil = std::chrono::steady_clock::now() + releaseAfter_;
            lock.lock();
            busy_ = false;
            continue;
        }
        if (stopping_) break;
        Command command = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        command.run(engine);
        if (command.music) quietUntil = std::chrono::steady_clock::now() + releaseAfter_;
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void FluidMusicDevice::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void FluidMusicDevice::open(const QString& midiFile)
{
    const QByteArray file = QFile::encodeName(midiFile);
    post([file](Engine& e) {
        e.closePlayer();
        if (!QFileInfo::exists(QFile::decodeName(file)) || !e.load()) return;
        e.player = new_fluid_player(e.synth);
        if (fluid_player_add(e.player, file.constData()) != FLUID_OK) e.closePlayer();
    });
}

void FluidMusicDevice::play()
{
    post([](Engine& e) {
        if (e.player) fluid_player_play(e.player);
    });
}

void FluidMusicDevice::close()
{
    post([](Engine& e) { e.closePlayer(); });
}

bool FluidMusicDevice::isPlaying()
{
    bool playing = false;
    post(
        [&playing](Engine& e) {
            playing = e.player && fluid_player_get_status(e.player) == FLUID_PLAYER_PLAYING;
        },
        false);
    waitUntilIdle();
    return playing;
}

bool FluidMusicDevice::isLoaded()
{
    bool loaded = false;
    post([&loaded](Engine& e) { loaded = e.loaded(); }, false);
    waitUntilIdle();
    return loaded;
}

} // namespace orvinel
