#pragma once

#include "chartanalysis.h"

#include <QString>

#include <functional>

class QWidget;

// How the main window (and, later, the journal) reach the chart-analysis window without
// depending on the windows layer, and what the report needs to know of it: the window registers
// how it opens, and tells here which chart it shows and for which house.
namespace orvinel::analysisentry
{

// The caption of the main window's menu entry in a language ("Analiza", "Analyse", "Analysis");
// a code that matches none keeps the Croatian caption.
QString menuCaption(const QString& languageCode);

// Opens the analysis window for fifteen codes (houses 1..15), beside the window `from`; returns
// the window, or null when none is built in.
using Opener = std::function<QWidget*(QWidget* from, const analysis::HouseCodes& codes)>;
void registerOpener(Opener opener);
QWidget* open(QWidget* from, const analysis::HouseCodes& codes);

// The window reports the chart it shows and the chosen house (0: none) each time they change.
void noteShown(const analysis::HouseCodes& codes, int quesited);
// The house chosen for these codes, if the analysis was opened for them: -1 when it was not,
// 0 when it was opened without a choice.
int shownFor(const analysis::HouseCodes& codes);
// A new question: the analysis of the old chart no longer belongs to a report.
void forget();

// The analysis of a chart as plain text for the chart report, in a language.
QString reportText(const analysis::HouseCodes& codes, int quesited, const QString& languageCode);

} // namespace orvinel::analysisentry
