#include "journalhooks.h"

namespace orvinel::journalhooks
{

namespace
{
Hooks& hooks()
{
    static Hooks installed;
    return installed;
}
} // namespace

void install(Hooks h)
{
    hooks() = std::move(h);
}

qint64 chartRevealed(const ChartRevealed& chart)
{
    return hooks().chartRevealed ? hooks().chartRevealed(chart) : 0;
}

qint64 caveAnswered(const CaveAnswered& cave)
{
    return hooks().caveAnswered ? hooks().caveAnswered(cave) : 0;
}

void questionGiven(qint64 entry, const QString& question)
{
    if (entry && hooks().questionGiven) hooks().questionGiven(entry, question);
}

void PendingQuestion::reset()
{
    entry_ = 0;
    waiting_ = false;
    question_.clear();
}

void PendingQuestion::recorded(qint64 entry)
{
    entry_ = entry;
    if (waiting_) questionGiven(entry_, question_);
    waiting_ = false;
    question_.clear();
}

void PendingQuestion::given(const QString& question)
{
    if (entry_) {
        questionGiven(entry_, question);
        return;
    }
    waiting_ = true;
    question_ = question;
}

} // namespace orvinel::journalhooks
