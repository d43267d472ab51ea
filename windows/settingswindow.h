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
class Settings;

class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows and changes the program's settings.
    explicit SettingsWindow(Settings& settings, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    const ColourMixer& mixer() const { return mixer_; }
    void takeColour(); // the colour mixed becomes the figures' colour
    // The sliders back at the default colour, to be taken as any other.
    void mixDefaultColour();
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
    void showSpeedEffect(int interval);

    Settings& settings_;
    ColourMixer mixer_;
    std::optional<int> pendingInterval_;
    QTimer intervalWrite_;

    QGroupBox* colourFrame_ = nullptr;
    QWidget* sample_ = nullptr;
    std::array<OvalPoint*, 6> samplePoints_{};
    QSlider* redSlider_ = nullptr;
    QSlider* greenSlider_ = nullptr;
    QSlider* blueSlider_ = nullptr;
    std::array<QLineEdit*, 4> hiddenFields_{}; // Text1 .. Text4, never shown
    QLabel* speedLabel_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    QLabel* slowLabel_ = nullptr;
    QLabel* fastLabel_ = nullptr;
    QPushButton* defaultButton_ = nullptr; // takes the mixed colour
    QPushButton* resetButton_ = nullptr;   // mixes the default colour
    QLabel* speedEffect_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};


} // namespace orvinel
