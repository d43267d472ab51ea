// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourmixer.h"

#include "settings.h"

#include <algorithm>

namespace orvinel
{

ColourMixer::ColourMixer(const QString& currentColourText)
    : colourText_(currentColourText.isEmpty() ? QString::number(kDefaultFigureColour)
                                              : currentColourText)
{
    const std::uint32_t current = colourValueFromText(colourText_);
    for (int c : {Red, Green, Blue})
        hex_[c] = twoDigitHex(int((current >> (8 * c)) & 0xFF));
}

int ColourMixer::sliderValue(Component component) const
{
    return kSliderMaximum - hex_[component].toInt(nullptr, 16);
}

std::array<int, 3> ColourMixer::sliderValues(std::uint32_t colour)
{
    return {kSliderMaximum - int(colour & 0xFF), kSliderMaximum - int((colour >> 8) & 0xFF),
            kSliderMaximum - int((colour >> 16) & 0xFF)};
}

void ColourMixer::sliderMoved(Component component, int sliderValue)
{
    const int value = kSliderMaximum - std::clamp(sliderValue, 0, kSliderMaximum);
    hex_[component] = twoDigitHex(value);
    colourText_ = QStringLiteral("&H") + hex_[Blue] + hex_[Green] + hex_[Red];
}

std::uint32_t ColourMixer::colourValue() const
{
    return colourValueFromText(colourText_);
}

QString ColourMixer::twoDigitHex(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace orvinel
