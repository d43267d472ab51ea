// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartanalysis.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The sentences that explain a chart analysis, in the program's three languages. They are kept
// under data/<language>/analiza.txt and built into the program as a resource.
namespace orvinel::analysistext
{

// The texts of one language: "hrv", "germ" or "engl"; any other code gets the Croatian texts,
// as the program's windows keep their Croatian design texts when the language matches none.
class AnalysisTexts
{
public:
    static const AnalysisTexts& of(const QString& languageCode);
    // Parses the bracket-header format ("[key]" lines, the text until the next header).
    static AnalysisTexts parse(const QString& contents);

    QString get(const QString& key) const { return entries_.value(key); }
    bool has(const QString& key) const { return entries_.contains(key); }
    QStringList keys() const { return entries_.keys(); }
    QString languageCode;

private:
    QHash<QString, QString> entries_;
};

// The keys every language must have (tests and the check of the texts use it).
QStringList requiredKeys();

// The meaning of house 1..12, as the program's house tooltips and help describe it.
QString houseMeaning(int house, const QString& languageCode);

struct Section {
    QString title;
    QStringList paragraphs;
};

// The whole analysis in words: perfection (or the request to choose a house), the judge and the
// witnesses, the reconciler, the part of fortune, the way of the point.
QVector<Section> compose(const analysis::HouseCodes& codes, const analysis::ChartAnalysis& result,
                         const QString& languageCode);

// Plain text for the chart report: a heading, then each section's title and its paragraphs.
QString plainText(const QVector<Section>& sections, const QString& languageCode);

// The analysis of a chart for a chosen house (0: none), as the chart report carries it.
QString reportText(const analysis::HouseCodes& codes, int quesited, const QString& languageCode);

} // namespace orvinel::analysistext
