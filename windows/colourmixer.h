// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace orvinel
{

// The colour the settings window mixes from three sliders. A slider at the top gives full
// intensity. The mix starts at the colour in force, so that moving one slider changes only
// its own component.
class ColourMixer
{
public:
    enum Component { Red, Green, Blue };
    static constexpr int kSliderMaximum = 255;

    // The colour in force when the window opens, as it is held (an empty text is the default).
    explicit ColourMixer(const QString& currentColourText);

    // A slider reports its position, 0 at the top to 255 at the bottom.
    void sliderMoved(Component component, int sliderValue);

    const QString& hexText(Component component) const { return hex_[component]; }
    // Where the component's slider stands for the colour in force (0 at the top).
    int sliderValue(Component component) const;
    // The slider positions of a colour 0x00BBGGRR, red, green, blue.
    static std::array<int, 3> sliderValues(std::uint32_t colour);
    // "&H" + blue + green + red once a slider has moved; before that the colour in force.
    const QString& colourText() const { return colourText_; }
    std::uint32_t colourValue() const;

    // Two upper-case hexadecimal digits.
    static QString twoDigitHex(int value);

private:
    std::array<QString, 3> hex_;
    QString colourText_;
};

} // namespace orvinel
