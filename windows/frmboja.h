// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colourmixer.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;

namespace orvinel
{

class OvalPoint;

// The settings window: mixes the colour of the figures' points and sets the casting speed.
class Frmboja : public QWidget
{
    Q_OBJECT
public:
    explicit Frmboja(QWidget* parent = nullptr);
    ~Frmboja() override;

    const ColourMixer& mixer() const { return mixer_; }
    void takeColour(); // Command1
    // Writes a speed that is not on disk yet; the window calls it on close and at exit.
    void flushInterval();
    bool intervalWritePending() const { return pendingInterval_.has_value(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void applyTexts();
    void sliderMoved(ColourMixer::Component component, int value);
    void speedChanged(int value);
    void fillSamples(const QColor& colour);

    ColourMixer mixer_;
    std::optional<int> pendingInterval_;
    QTimer intervalWrite_;

    QGroupBox* frame1_ = nullptr;
    QWidget* picture11_ = nullptr;
    std::array<OvalPoint*, 6> picture1_{};
    QSlider* sldRot_ = nullptr;
    QSlider* sldGrün_ = nullptr;
    QSlider* sldBlau_ = nullptr;
    std::array<QLineEdit*, 4> text_{}; // Text1 .. Text4, never shown
    QLabel* label17_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QLabel* label20_ = nullptr;
    QLabel* label21_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
};


} // namespace orvinel
