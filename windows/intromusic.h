// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "introanimation.h"
#include "musicdevice.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace orvinel
{

// What of the intro outlives its window: the music device, the animation whose music part
// goes on after the hand-over (the second piece follows the first on a timer), and the two
// music timers. The intro window draws the ring and the shutters from the same animation while
// it is there, and goes once it has handed over to the main window; the music goes on until a
// window stops it or the intro is closed.
class IntroMusic : public QObject
{
    Q_OBJECT
public:
    // What the program gives every intro: its random source, the run's count of music ticks and
    // the folder of the music files.
    struct Setup {
        RandomSource& random;
        int& musicTicks;
        QString musicFolder;
    };
    // Without a device it makes its own FluidSynth one.
    explicit IntroMusic(const Setup& setup, std::unique_ptr<MusicDevice> device = nullptr,
                        QObject* parent = nullptr);
    ~IntroMusic() override;

    // Whether a timer of the animation is one of the music's (the others are the window's).
    static constexpr bool keeps(IntroAnimation::Timer t)
    {
        return t == IntroAnimation::MusicStart || t == IntroAnimation::MusicChange;
    }

    IntroAnimation& animation() { return animation_; }
    MusicDevice* device() const { return device_.get(); }
    // One of the two timers it keeps (MusicStart, MusicChange).
    const QTimer& timer(IntroAnimation::Timer t) const;

    // Another window stops the music: the device closes and the second piece will not follow.
    void stop();
    // The intro is over for good: the device closes, every timer stops, and the object goes
    // (later, as a signal of its own may be under way).
    void close();
    bool closed() const { return closed_; }

private:
    void syncTimers();

    std::unique_ptr<MusicDevice> device_;
    IntroAnimation animation_;
    QTimer start_;
    QTimer change_;
    bool closed_ = false;
};

} // namespace orvinel
