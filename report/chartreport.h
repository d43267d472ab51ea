// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QImage>
#include <QString>

#include <array>

namespace orvinel
{

class ReportDocument;

// What a chart report reads off the main window at the moment it is made.
struct ChartReportInput {
    std::array<FigureCode, 15> codes{};
    std::array<QString, 15> texts;       // the house texts as the window shows them
    std::array<QString, 3> centreTitles; // witness of the past, of the future, judge
    std::array<QString, 12> houseTitles;
    QString houseWord;
    QString languageCode;
    QString sharedFace;
    // What the user noted about the reading afterwards, under the question; empty: nothing.
    QString note;
    // The chart analysis, when the user opened it for this chart: written after the fifteen
    // houses, in the size of the house texts. Empty: nothing is added.
    QString analysis;
    // The analysis drawn on the shield, put before its words; null: none.
    QImage shield;
};

// The figure as four rows of asterisks and its name, kept from one figure to the next: a code
// that is no figure leaves both as they were.
struct FigureSketch {
    QString drawing;
    QString name;
    void sketchFigure(FigureCode code, const QString& languageCode);
};

// The rows "  * " for one point and "*  *" for two, top row first, joined by line breaks.
QString figureDrawing(FigureCode code);

// "Chart code: %1" in the language in force: how a chart's code is shown.
QString chartCodeCaption();

// Writes the question line, the chart's code and the fifteen houses into the document at its insertion point.
void writeChartReport(ReportDocument& document, const ChartReportInput& input,
                      const QString& answer, const QString& date, FigureSketch& sketch);

} // namespace orvinel
