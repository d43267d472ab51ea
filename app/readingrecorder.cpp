// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingrecorder.h"

namespace orvinel
{

void PendingQuestion::reset()
{
    entry_ = 0;
    waiting_ = false;
    question_.clear();
}

void PendingQuestion::pass(const QString& question)
{
    if (entry_ && recorder_) recorder_->questionGiven(entry_, question);
}

void PendingQuestion::recorded(qint64 entry)
{
    entry_ = entry;
    if (waiting_) pass(question_);
    waiting_ = false;
    question_.clear();
}

void PendingQuestion::given(const QString& question)
{
    if (entry_) {
        pass(question);
        return;
    }
    waiting_ = true;
    question_ = question;
}

} // namespace orvinel
