// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intromusic.h"

#include "fluidmusicdevice.h"

namespace orvinel
{

IntroMusic::IntroMusic(const Setup& setup, std::unique_ptr<MusicDevice> device, QObject* parent)
    : QObject(parent),
      device_(device ? std::move(device) : std::make_unique<FluidMusicDevice>()),
      animation_(device_.get(), setup.musicFolder, setup.random, setup.musicTicks)
{
    start_.setInterval(IntroAnimation::kIntervals[IntroAnimation::MusicStart]);
    change_.setInterval(IntroAnimation::kIntervals[IntroAnimation::MusicChange]);
    connect(&start_, &QTimer::timeout, this,
            [this] { animation_.tick(IntroAnimation::MusicStart); });
    connect(&change_, &QTimer::timeout, this,
            [this] { animation_.tick(IntroAnimation::MusicChange); });
    connect(&animation_, &IntroAnimation::changed, this, &IntroMusic::syncTimers);
}

IntroMusic::~IntroMusic()
{
    if (!closed_) animation_.unload();
}

const QTimer& IntroMusic::timer(IntroAnimation::Timer t) const
{
    Q_ASSERT(keeps(t));
    return t == IntroAnimation::MusicStart ? start_ : change_;
}

void IntroMusic::syncTimers()
{
    for (QTimer* timer : {&start_, &change_}) {
        const auto t = timer == &start_ ? IntroAnimation::MusicStart : IntroAnimation::MusicChange;
        const bool on = !closed_ && animation_.timerEnabled(t);
        if (on && !timer->isActive())
            timer->start();
        else if (!on && timer->isActive())
            timer->stop();
    }
}

void IntroMusic::stop()
{
    if (!closed_) animation_.stopMusic();
}

void IntroMusic::close()
{
    if (closed_) return;
    closed_ = true;
    animation_.unload();
    syncTimers();
    deleteLater();
}

} // namespace orvinel
