// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sharedvalues.h"

namespace orvinel
{

SharedValues& shared()
{
    static SharedValues values;
    return values;
}

std::uint32_t SharedValues::figureColourValue() const
{
    return colourValueFromText(figureColourText);
}

QColor SharedValues::figureColour() const
{
    return colourFromValue(figureColourValue());
}

std::uint32_t colourValueFromText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qulonglong value = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = t.mid(2);
        if (digits.endsWith(QLatin1Char('&'))) // the trailing type mark of a long literal
            digits.chop(1);
        value = digits.toULongLong(&ok, 16);
    } else {
        value = t.toULongLong(&ok, 10);
    }
    if (!ok || value > 0xFFFFFF) return kDefaultFigureColour;
    return static_cast<std::uint32_t>(value);
}

QColor colourFromValue(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int revealIntervalFromText(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 1 && value <= 32767 ? value : kDefaultRevealInterval;
}

} // namespace orvinel
