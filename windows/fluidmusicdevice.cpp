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

std::vector<const char*> availableDrivers()
{
    std::vector<const char*> drivers;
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
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    bool started = false; // synth and driver tried once
    bool ready = false;   // a soundfont and a sound device are there

    void start()
    {
        started = true;
        const QString soundfont = systemSoundfont();
        if (soundfont.isEmpty()) return;
        settings = new_fluid_settings();
        applySynthSettings(settings);
        synth = new_fluid_synth(settings);
        if (fluid_synth_sfload(synth, QFile::encodeName(soundfont).constData(), 1) == FLUID_FAILED)
            return;
        // Only drivers whose device is there are tried: the sound libraries print their own
        // complaints about missing devices, which the user should not see.
        for (const char* name : availableDrivers()) {
            fluid_settings_setstr(settings, "audio.driver", name);
            driver = new_fluid_audio_driver(settings, synth);
            if (driver) break;
        }
        ready = driver != nullptr;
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

    ~Engine()
    {
        closePlayer();
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

FluidMusicDevice::FluidMusicDevice() : worker_([this] { run(); }) {}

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

void FluidMusicDevice::post(std::function<void(Engine&)> command)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(command));
    }
    wake_.notify_all();
}

void FluidMusicDevice::run()
{
    silenceFluidSynth();
    Engine engine;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        auto command = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        if (!engine.started) engine.start();
        command(engine);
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
        if (!e.ready || !QFileInfo::exists(QFile::decodeName(file))) return;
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
    post([&playing](Engine& e) {
        playing = e.player && fluid_player_get_status(e.player) == FLUID_PLAYER_PLAYING;
    });
    waitUntilIdle();
    return playing;
}

} // namespace orvinel
