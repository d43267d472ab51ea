// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartreport.h"

#include "chartcode.h"
#include "reportdocument.h"

#include <QCoreApplication>

namespace orvinel
{

QString figureDrawing(FigureCode code)
{
    QStringList rows;
    for (auto row : FigureTable::rowsOf(code))
        rows << (row == 1 ? QStringLiteral("  * ") : QStringLiteral("*  *"));
    return rows.join(QLatin1Char('\n'));
}

QString chartCodeCaption()
{
    return QCoreApplication::translate("orvinel::chartreport", "Šifra karte: %1");
}

void FigureSketch::sketchFigure(FigureCode code, const QString& languageCode)
{
    if (!FigureTable::isValid(code)) return;
    drawing = figureDrawing(code);
    name = FigureTable::name(code, languageCode);
}

void writeChartReport(ReportDocument& document, const ChartReportInput& input,
                      const QString& answer, const QString& date, FigureSketch& sketch)
{
    const QString br = QStringLiteral("\n");
    document.setDocumentCharset(238);
    // The chart's code under the question and the note: the chart can be opened again from it.
    const QString code = chartcode::fromHouses(input.codes);
    const QString codeLine =
        code.isEmpty() ? QString()
                       : chartCodeCaption().arg(code);
    document.insertText(br + answer + QStringLiteral(" (") + date + QStringLiteral(")") + br +
                        (input.note.isEmpty() ? QString() : input.note + br) + codeLine + br);
    document.setInsertionSize(10);

    for (int house = 1; house <= 15; ++house) {
        const QString heading = house <= 12
                                    ? QStringLiteral("%1. ").arg(house) + input.houseWord +
                                          QStringLiteral(": ") + input.houseTitles[house - 1]
                                    : input.centreTitles[house - 13];
        document.insertText(br + heading);
        sketch.sketchFigure(input.codes[house - 1], input.languageCode);
        document.insertText(br);
        document.insertDrawing(sketch.drawing);
        document.insertText(QStringLiteral("  (") + sketch.name + QStringLiteral(")") + br +
                            input.texts[house - 1]);
        document.insertText(br);
    }
    if (!input.analysis.isEmpty()) {
        // The shield stands under the analysis' heading, before its words.
        const qsizetype headingEnd = input.analysis.indexOf(br);
        if (!input.shield.isNull() && headingEnd > 0) {
            const QString heading = input.analysis.left(headingEnd + br.size());
            document.insertText(br + heading);
            document.insertPicture(input.shield);
            document.insertText(br + input.analysis.mid(heading.size()));
        } else {
            document.insertText(br + input.analysis);
        }
    }
    document.setDocumentFace(input.sharedFace);
}

} // namespace orvinel
