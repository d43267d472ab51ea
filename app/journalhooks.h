#pragma once

#include "figuretable.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>

// Where the windows tell the reading journal what the user read. The windows call the three
// notices below; they do nothing until the program installs its journal at start-up (tests
// install their own), so the windows depend on no store.
namespace orvinel::journalhooks
{

struct ChartRevealed {
    QDateTime when;
    QString language;
    int mode = 0; // the reading mode 0..2
    std::array<FigureCode, 15> codes{};
};

struct CaveAnswered {
    QDateTime when;
    QString language;
    int figureNumber = 0; // the cave's own numbering 1..16
    int answer = 0;       // 1..4
};

struct Hooks {
    // Each gives the id of the entry it made, 0 when nothing was recorded.
    std::function<qint64(const ChartRevealed&)> chartRevealed;
    std::function<qint64(const CaveAnswered&)> caveAnswered;
    // The question the user gave for the report of that entry.
    std::function<void(qint64 entry, const QString& question)> questionGiven;
};

void install(Hooks hooks);

qint64 chartRevealed(const ChartRevealed& chart);
qint64 caveAnswered(const CaveAnswered& cave);
void questionGiven(qint64 entry, const QString& question);

// The question of one reading: given before the reading is recorded (a report written while
// the chart still appears), it waits and goes with the entry when that is made.
class PendingQuestion
{
public:
    void reset();
    void recorded(qint64 entry); // the reading's entry, 0 when none was made
    void given(const QString& question);

private:
    qint64 entry_ = 0;
    bool waiting_ = false;
    QString question_;
};

} // namespace orvinel::journalhooks
