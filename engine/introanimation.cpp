// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introanimation.h"

#include "musicdevice.h"
#include "randomsource.h"

#include <QDir>

namespace orvinel
{

IntroAnimation::IntroAnimation(MusicDevice* device, QString musicFolder, RandomSource& random,
                               int& musicTicks)
    : device_(device), musicFolder_(std::move(musicFolder)), random_(random),
      musicTicks_(musicTicks)
{
}

void IntroAnimation::notify()
{
    Q_EMIT changed();
}

void IntroAnimation::load()
{
    random_.seedFromTimeOfDay();
    figureChoice_ = static_cast<int>(random_.next() * 8) + 1;
    pictureChoice_ = static_cast<int>(random_.next() * 3);

    // The figure's points are the shutters, in the same grid as every figure is drawn.
    const CellSet cells = FigureTable::litCells(kFigures[figureChoice_ - 1]);
    for (int i = 0; i < 12; ++i)
        marked_[i] = cells.test(i);

    if (device_) device_->open(QDir(musicFolder_).filePath(QStringLiteral("carmina.mid")));
    timers_[Ring] = true;
    timers_[MusicChange] = true;
    timers_[MusicStart] = true;
    notify();
}

void IntroAnimation::openShutterIfMarked(int i)
{
    if (marked_[i]) open_[i] = true;
}

void IntroAnimation::ringTick()
{
    ++ringCounter_;
    if (ringCounter_ > kRingPoints - 1) {
        // A pass is complete: the shutters start opening (later passes find them running).
        openShutterIfMarked(0);
        timers_[Shutter] = true;
        ringCounter_ = 1;
    }
    ring_[ringCounter_] = !ring_[ringCounter_];
    notify();
}

void IntroAnimation::shutterTick()
{
    ++shutterCounter_;
    if (shutterCounter_ > 11) {
        timers_[Ring] = false;
        ring_.fill(false);
        timers_[End] = true;
        timers_[Shutter] = false;
    } else {
        openShutterIfMarked(shutterCounter_);
    }
    notify();
}

void IntroAnimation::endTick()
{
    timers_[End] = false;
    notify();
    Q_EMIT finished();
}

void IntroAnimation::musicStartTick()
{
    if (device_) device_->play();
    timers_[MusicStart] = false;
    notify();
}

void IntroAnimation::musicChangeTick()
{
    ++musicTicks_;
    if (musicTicks_ <= kMusicChangeAfter) return;
    if (device_) {
        device_->close();
        device_->open(QDir(musicFolder_).filePath(QStringLiteral("carmina2.mid")));
        device_->play();
    }
    timers_[MusicChange] = false;
    notify();
}

void IntroAnimation::tick(Timer timer)
{
    switch (timer) {
    case Ring:
        return ringTick();
    case Shutter:
        return shutterTick();
    case End:
        return endTick();
    case MusicStart:
        return musicStartTick();
    case MusicChange:
        return musicChangeTick();
    case TimerCount:
        break;
    }
}

void IntroAnimation::click()
{
    timers_[Ring] = timers_[End] = timers_[Shutter] = timers_[MusicStart] = false;
    notify();
    Q_EMIT finished();
}

void IntroAnimation::stopMusic()
{
    if (device_) device_->close();
    timers_[MusicChange] = false;
    notify();
}

void IntroAnimation::unload()
{
    for (auto& t : timers_)
        t = false;
    if (device_) device_->close();
}

} // namespace orvinel
