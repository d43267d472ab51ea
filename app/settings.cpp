// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "settingsstore.h"


namespace orvinel
{

namespace
{
const QString kLanguageKey = QStringLiteral("jezik");
const QString kColourKey = QStringLiteral("boja");
const QString kIntervalKey = QStringLiteral("interval");
const QString kFolderKey = QStringLiteral("pfad");
const QString kPlacementKey = QStringLiteral("raspored");
} // namespace

void Settings::load(const QString& programFolder)
{
    SettingsStore::write(kFolderKey, programFolder);
    languageCode_ = SettingsStore::read(kLanguageKey);
    if (languageCode_.isEmpty()) setLanguageCode(codeOf(Language::English));
    figureColourText_ = SettingsStore::read(kColourKey);
    revealInterval_ = revealIntervalFromText(SettingsStore::read(kIntervalKey));
    if (!analysis::parsePlacement(SettingsStore::read(kPlacementKey).trimmed(), &placement_))
        placement_ = analysis::HousePlacement::Program;
}

void Settings::setPlacement(analysis::HousePlacement placement)
{
    placement_ = placement;
    SettingsStore::write(kPlacementKey, analysis::placementKey(placement));
}

void Settings::setLanguageCode(const QString& code)
{
    languageCode_ = code;
    SettingsStore::write(kLanguageKey, code);
}

void Settings::setFigureColourText(const QString& text)
{
    figureColourText_ = text;
    SettingsStore::write(kColourKey, text);
}

void Settings::holdRevealInterval(int ms)
{
    revealInterval_ = ms;
}

void Settings::storeRevealInterval() const
{
    SettingsStore::write(kIntervalKey, QString::number(revealInterval_));
}

std::uint32_t Settings::figureColourValue() const
{
    return colourValueFromText(figureColourText_);
}

QColor Settings::figureColour() const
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
    return ok && value >= kShortestRevealInterval && value <= kLongestRevealInterval
               ? value
               : kDefaultRevealInterval;
}

} // namespace orvinel
