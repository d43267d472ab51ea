// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "introanimation.h"
#include "intromusic.h"
#include "musicdevice.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QSvgRenderer;

namespace orvinel
{

class CellShape;

// The intro window: a picture behind twelve shutters that open in the shape of a figure,
// a blinking ring of yellow points, and the music. Once it has handed over to the main window
// it closes and is deleted; its music (an IntroMusic, which the program takes over) goes on.
class IntroWindow : public QWidget
{
    Q_OBJECT
public:
    // Without a device the intro makes its own FluidSynth one.
    explicit IntroWindow(const IntroMusic::Setup& setup,
                         std::unique_ptr<MusicDevice> device = nullptr, QWidget* parent = nullptr);
    ~IntroWindow() override;

    // The music, a child of this window until someone takes it over (Program::setIntro);
    // null once it has been closed.
    IntroMusic* music() const { return music_; }
    IntroAnimation& animation();
    // The ring's, the shutters' and the end's timers are the window's, the music's its own.
    const QTimer& timer(IntroAnimation::Timer t) const;
    MusicDevice* musicDevice() const;

    // The picture box, the shutters and the ring points, as tests and tools find them.
    QWidget* picture() const { return picture_; }
    QLabel* shutter(int i) const { return shutters_[i]; }
    CellShape* ringPoint(int i) const { return ring_[i]; }

Q_SIGNALS:
    // Once, right after the first frame has been painted.
    void firstFrameShown();
    // The animation has ended (or was clicked away): the main window's turn.
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Space, Enter or Escape as a click
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void syncTimers();
    void finish();
    void click();

    QPointer<IntroMusic> music_;
    std::array<QTimer, IntroAnimation::End + 1> timers_; // Ring, Shutter, End
    QWidget* picture_ = nullptr;
    std::array<QLabel*, 12> shutters_{};
    std::array<CellShape*, IntroAnimation::kRingPoints> ring_{};
    std::array<QRect, 12> shutterPlaces_{};
    bool handedOver_ = false;
    bool painted_ = false;
};

} // namespace orvinel
