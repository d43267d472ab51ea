// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"
#include "randomsource.h"

#include <QObject>
#include <QString>

#include <array>

namespace orvinel
{

class MusicDevice;

// The intro: a ring of 36 points blinking around a picture while twelve shutters open in the
// shape of a figure chosen by chance, and the music with its change to the second piece.
// The window owns the timers and calls the tick that each one delivers.
class IntroAnimation : public QObject
{
    Q_OBJECT
public:
    enum Timer { Ring, Shutter, End, MusicStart, MusicChange, TimerCount };
    static constexpr std::array<int, TimerCount> kIntervals{100, 500, 2000, 30, 1000};
    static constexpr int kRingPoints = 36;
    static constexpr int kMusicChangeAfter = 150; // ticks, counted over the whole run

    // The figures the shutters can form, by figure choice 1..8.
    static constexpr std::array<FigureCode, 8> kFigures{1111, 2222, 2211, 1122,
                                                        2121, 1212, 2112, 1221};

    // `device` may be null (no music at all); `musicFolder` holds carmina.mid and carmina2.mid.
    // musicTicks counts the music's ticks over the whole run: an intro played again after a
    // language change goes on from the count the last one reached.
    IntroAnimation(MusicDevice* device, QString musicFolder, RandomSource& random,
                   int& musicTicks);

    // Chooses figure and picture from two draws of the random source, marks the shutters,
    // opens the first piece and starts the timers of a freshly loaded intro.
    void load();

    void ringTick();
    void shutterTick();
    void endTick();
    void musicStartTick();
    void musicChangeTick();
    void tick(Timer timer);
    void click();
    // Other windows stop the music: the device closes and the change to the second piece is off.
    void stopMusic();
    void unload();

    int figureChoice() const { return figureChoice_; }
    int pictureChoice() const { return pictureChoice_; }
    bool timerEnabled(Timer t) const { return timers_[t]; }
    bool ringPointVisible(int i) const { return ring_[i]; }
    bool shutterMarked(int i) const { return marked_[i]; }
    bool shutterOpen(int i) const { return open_[i]; }
    int ringCounter() const { return ringCounter_; }

Q_SIGNALS:
    // The intro ended or was clicked away: hide it, show the main window.
    void finished();
    // After every change of the ring, the shutters or the timers.
    void changed();

private:
    void notify();
    void openShutterIfMarked(int i);

    MusicDevice* device_;
    QString musicFolder_;
    RandomSource& random_;
    int& musicTicks_;
    int figureChoice_ = 1;
    int pictureChoice_ = 0;
    int ringCounter_ = 0;
    int shutterCounter_ = 0;
    std::array<bool, TimerCount> timers_{};
    std::array<bool, kRingPoints> ring_{};
    std::array<bool, 12> marked_{};
    std::array<bool, 12> open_{};
};

} // namespace orvinel
