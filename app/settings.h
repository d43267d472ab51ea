// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "houseplacement.h"
#include "language.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

namespace orvinel
{

inline constexpr std::uint32_t kDefaultFigureColour = 16777088; // 0xFFFF80
inline constexpr int kDefaultRevealInterval = 150;
inline constexpr int kShortestRevealInterval = 1;
inline constexpr int kLongestRevealInterval = 32767;

// The user's settings as the program holds them while it runs, each over its key in section
// [Opcije] of the "geomancija" settings file (the keys stay the old program's: the file is the
// user's). The program owns one; setters write through to the file unless they say otherwise.
class Settings
{
public:
    // Reads every value from the file: the language (English, written back, when none is
    // stored), the figure colour and the reveal interval; a garbage value gives its default.
    // Records the program folder ("pfad") for the user's other tools.
    void load(const QString& programFolder);

    // "jezik": the language code as typed ("hrv", "germ", "engl"; anything else matches none).
    const QString& languageCode() const { return languageCode_; }
    Language language() const { return languageFromCode(languageCode_); }
    bool languageMatched() const { return language() != Language::None; }
    void setLanguageCode(const QString& code); // the file too
    void holdLanguageCode(const QString& code) { languageCode_ = code; } // memory only

    // "boja": decimal or "&H" + BBGGRR hex as stored; empty or garbage means the default.
    const QString& figureColourText() const { return figureColourText_; }
    void setFigureColourText(const QString& text);
    void holdFigureColourText(const QString& text) { figureColourText_ = text; } // memory only
    std::uint32_t figureColourValue() const;
    QColor figureColour() const;

    // "interval": the milliseconds between two steps of a reveal, 1 to 32767, default 150.
    int revealInterval() const { return revealInterval_; }
    void holdRevealInterval(int ms); // memory only: a slider writes once it rests
    void storeRevealInterval() const;

    // "raspored": how the figures stand in the houses, the program's own way ("program", the
    // default) or the Fourth Book's ("fourth-book"); anything else is the program's.
    analysis::HousePlacement placement() const { return placement_; }
    void setPlacement(analysis::HousePlacement placement); // the file too

    // The face the figure names and reports are written in (the Croatian "Font" menu).
    const QFont& sharedFont() const { return sharedFont_; }

private:
    QString languageCode_;
    QString figureColourText_;
    int revealInterval_ = kDefaultRevealInterval;
    analysis::HousePlacement placement_ = analysis::HousePlacement::Program;
    QFont sharedFont_;
};

// "&H" followed by hex, or decimal; anything that does not convert gives the default.
std::uint32_t colourValueFromText(const QString& text);
// 0x00BBGGRR to a colour.
QColor colourFromValue(std::uint32_t bgr);
// A stored "interval" in milliseconds; anything but a positive 16-bit number gives 150.
int revealIntervalFromText(const QString& text);

} // namespace orvinel
