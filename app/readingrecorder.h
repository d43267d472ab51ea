// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace orvinel
{

// The longest question a reading keeps: room for a paragraph, while a pasted book would freeze
// every list that shows it.
inline constexpr int kLongestQuestion = 1000;

// A question as it is shown: one longer than kLongestQuestion ends in an ellipsis there.
inline QString shownQuestion(const QString& question)
{
    return question.size() <= kLongestQuestion ? question
                                               : question.left(kLongestQuestion) + QChar(0x2026);
}

struct ChartRevealed {
    QDateTime when;
    QString language;
    int mode = 0; // the reading mode 0..2
    std::array<FigureCode, 15> codes{};
    bool byHand = false; // the user cast the mothers by hand
    bool byCode = false; // the user entered the chart by its code
    QString placement = QStringLiteral("program"); // how the houses stood: or "fourth-book"
};

struct CaveAnswered {
    QDateTime when;
    QString language;
    int figureNumber = 0; // the cave's own numbering 1..16
    int answer = 0;       // 1..4
};

// Where the windows tell what the user read: the program passes the reading journal in, so
// that the windows depend on no store; without one nothing is recorded.
class ReadingRecorder
{
public:
    virtual ~ReadingRecorder() = default;
    // Each gives the id of the entry it made, 0 when nothing was recorded.
    virtual qint64 chartRevealed(const ChartRevealed& chart) = 0;
    virtual qint64 caveAnswered(const CaveAnswered& cave) = 0;
    // The question the user gave for the report of that entry.
    virtual void questionGiven(qint64 entry, const QString& question) = 0;
    // The house chosen in the analysis of that chart's entry (0: none), each time it changes.
    virtual void analysisShown(qint64 entry, int house)
    {
        Q_UNUSED(entry);
        Q_UNUSED(house);
    }
};

// The question of one reading: given before the reading is recorded (a report written while
// the chart still appears), it waits and goes with the entry when that is made.
class PendingQuestion
{
public:
    explicit PendingQuestion(ReadingRecorder* recorder) : recorder_(recorder) {}
    void reset();
    void recorded(qint64 entry); // the reading's entry, 0 when none was made
    void given(const QString& question);
    // The reading's entry, 0 while there is none.
    qint64 entry() const { return entry_; }

private:
    void pass(const QString& question);

    ReadingRecorder* recorder_;
    qint64 entry_ = 0;
    bool waiting_ = false;
    QString question_;
};

} // namespace orvinel
