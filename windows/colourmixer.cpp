// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourmixer.h"

#include "settings.h"

#include <algorithm>

namespace orvinel
{

ColourMixer::ColourMixer(const QString& currentColourText)
    : hex_{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")},
      colourText_(currentColourText.isEmpty() ? QString::number(kDefaultFigureColour)
                                              : currentColourText)
{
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
