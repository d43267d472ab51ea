// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartanalysis.h"
#include "questiontopics.h"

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
    QString key;    // "perfection", "court" ... as in the "section <key>" texts
    QString source; // the work the section's rules come from, and what is the program's own
};

// The whole analysis in words. codes are the shield's (the program's house codes); the houses
// are read from result (analysis::analyse, with its placement). The sections, in order: the
// houses of the Fourth Book (under that placement), the question (when a topic is given), the
// warning (when there is one), perfection (or the request to choose a house), the significators
// found again, the company of houses, the aspects, the judge and the witnesses, the reconciler,
// the part of fortune, the way of the point.
QVector<Section> compose(const analysis::HouseCodes& codes, const analysis::ChartAnalysis& result,
                         const QString& languageCode,
                         const analysis::QuestionTopic* topic = nullptr);

// A topic's caption alone, and as the analysis window lists it: "A friend's money: house 12
// (house 2 counted from house 11)".
QString topicName(const analysis::QuestionTopic& topic, const QString& languageCode);
QString topicChoice(const analysis::QuestionTopic& topic, const QString& languageCode);

// Plain text for the chart report: a heading, then each section's title, its paragraphs and its
// source.
QString plainText(const QVector<Section>& sections, const QString& languageCode);

// The analysis of a chart for a chosen house (0: none), as the chart report carries it; the
// options choose the placement and the reconciler (the program's own by default).
QString reportText(const analysis::HouseCodes& codes, int quesited, const QString& languageCode,
                   const analysis::Options& options = {},
                   const analysis::QuestionTopic* topic = nullptr);

} // namespace orvinel::analysistext
