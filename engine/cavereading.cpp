// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cavereading.h"

#include "randomsource.h"

#include <QStringList>

namespace orvinel
{

namespace
{

// The report's three row drawings. The narrow single point is the cave's own: some figures
// have always been printed with it, and old reports should read the same.
constexpr const char* kOne = "  * ";
constexpr const char* kNarrow = " * ";
constexpr const char* kTwo = "*  *";

struct ReportFigure {
    FigureCode code;
    const char* rows[4];
};

const ReportFigure kReportFigures[] = {
    {1111, {kNarrow, kNarrow, kNarrow, kNarrow}},
    {2222, {kTwo, kTwo, kTwo, kTwo}},
    {1211, {kOne, kTwo, kOne, kOne}},
    {1121, {kOne, kOne, kTwo, kOne}},
    {1222, {kOne, kTwo, kTwo, kTwo}},
    {2221, {kTwo, kTwo, kTwo, kOne}},
    {2211, {kTwo, kTwo, kOne, kOne}},
    {1122, {kNarrow, kOne, kTwo, kTwo}},
    {2121, {kTwo, kNarrow, kTwo, kNarrow}},
    {1212, {kOne, kTwo, kOne, kTwo}},
    {2112, {kTwo, kOne, kOne, kTwo}},
    {1221, {kOne, kTwo, kTwo, kOne}},
    {2212, {kTwo, kTwo, kOne, kTwo}},
    {2122, {kTwo, kOne, kTwo, kTwo}},
    {2111, {kTwo, kOne, kOne, kOne}},
    {1112, {kOne, kOne, kOne, kTwo}},
};

} // namespace

void CaveReading::draw(RandomSource& random)
{
    figureNumber_ = random.between1And(kFigures);
    textChoice_ = random.between1And(kTexts);
}

QString CaveReading::caption(const QString& languageCode) const
{
    return FigureTable::latinName(code(), LatinPlace::Cave) + QStringLiteral(" (") +
           FigureTable::name(code(), languageCode) + QLatin1Char(')');
}

QString CaveReading::textColumn(int textChoice)
{
    return QStringLiteral("z%1").arg(textChoice);
}

QString CaveReading::textQuery(int figureNumber, int textChoice)
{
    return QStringLiteral("select %1 from zmaj where broj=%2")
        .arg(textColumn(textChoice))
        .arg(figureNumber);
}

QString CaveReading::codeQuery(int figureNumber)
{
    return QStringLiteral("select id from zmaj where broj=%1").arg(figureNumber);
}

void CaveReading::startReveal()
{
    revealCounter_ = 0;
    shown_.reset();
    // Position 0 is not waited for; when it is not in the figure nothing is seen.
    if (spots().test(0)) shown_.set(0);
}

int CaveReading::revealTick()
{
    if (opened()) return -1;
    ++revealCounter_;
    if (opened() || !spots().test(revealCounter_)) return -1;
    shown_.set(revealCounter_);
    return revealCounter_;
}

void CaveSketch::sketchFigure(int code, const QString& languageCode)
{
    for (const ReportFigure& f : kReportFigures) {
        if (f.code != code) continue;
        // Named as the chart report names its figures, in the language of the reading.
        QString local = FigureTable::name(f.code, languageCode);
        if (local.isEmpty()) local = FigureTable::latinName(f.code, LatinPlace::CaveReport);
        name = QStringLiteral(" (") + local + QLatin1Char(')');
        QStringList rows;
        for (const char* row : f.rows)
            rows << QLatin1String(row);
        picture = rows.join(QLatin1Char('\n'));
        return;
    }
}

} // namespace orvinel
