// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartcode.h"
#include "language.h"
#include "readingmode.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line, read before anything needs a display. It opens a chart by its
// code in the main window, or writes that chart's report to a file without any window:
//   orvinel --chart CODE [--reading situation|career|affirmations] [--language hr|de|en]
//           [--house N] [--placement program|fourth-book] [--export FILE]
namespace orvinel::commandline
{

// Where the fifteen figures stand in the houses: the program's own order, or the order of the
// fourth book of the geomantic tradition.
enum class Placement { Program, FourthBook };

// A chart asked for on the command line.
struct ChartRequest {
    chartcode::Mothers mothers{};
    ReadingMode mode = ReadingMode::Situation;
    QString languageCode; // "hrv", "germ", "engl"; empty: the one in the settings
    int house = 0;        // 1..12: the report ends with the analysis of this house; 0: none
    Placement placement = Placement::Program;
    QString exportPath;   // empty: shown in the main window
};

struct Outcome {
    // Set when the program ends here (help, version, a refused argument) with this status,
    // having printed out on stdout and err on stderr.
    std::optional<int> status;
    QString out;
    QString err;
    std::optional<ChartRequest> chart; // a chart to show or to write
};

// Reads the arguments (the program's name first). settingsLanguage is the language in the
// settings ("hrv", "germ", "engl"), which help and messages speak unless --language says
// otherwise. Qt's own options (-platform, -style, ...) pass through unread.
Outcome read(const QStringList& arguments, const QString& settingsLanguage,
             const QString& version);

// What a file name ends in decides what is written: a PDF or an RTF document.
enum class FileKind { None, Pdf, Rtf };
FileKind fileKind(const QString& path);

// The words of the command line in a language (Croatian source when none matches).
QString translated(Language language, const char* source);

} // namespace orvinel::commandline
