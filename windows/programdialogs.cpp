// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programdialogs.h"

#include "readingrecorder.h"

namespace orvinel
{

// Each asks only while the program is asking, and checks again after the answer: a signal may
// have ended the question's loop while it stood on the screen.

QString ProgramDialogs::askText(QWidget* parent, const QString& title, const QString& prompt,
                                const QString& filled)
{
    if (!asking_) return {};
    const QString answer = user_.askText(parent, title, prompt, filled).left(kLongestQuestion);
    return asking_ ? answer : QString();
}

bool ProgramDialogs::confirm(QWidget* parent, const QString& title, const QString& question)
{
    if (!asking_) return false;
    const bool yes = user_.confirm(parent, title, question);
    return asking_ && yes;
}

void ProgramDialogs::tell(QWidget* parent, const QString& title, const QString& message)
{
    // A message shown while the program ends would vanish unread.
    if (asking_) user_.tell(parent, title, message);
}

void ProgramDialogs::warn(QWidget* parent, const QString& title, const QString& message)
{
    if (asking_) user_.warn(parent, title, message);
}

void ProgramDialogs::note(QWidget* parent, const QString& title, const QString& message,
                          const QString& name, bool warning)
{
    if (asking_) user_.note(parent, title, message, name, warning);
}

UserDialogs::SaveChoice ProgramDialogs::askSaveChanges(QWidget* parent, const QString& title,
                                                       const QString& question,
                                                       const SaveCaptions& captions)
{
    // With no one to answer, the work is neither written nor dropped here: the program's end
    // keeps it as a draft.
    return asking_ ? user_.askSaveChanges(parent, title, question, captions) : SaveChoice::Cancel;
}

void ProgramDialogs::tellDatabaseProblem(const QString& message, const QString& details,
                                         bool fatal)
{
    if (asking_) user_.tellDatabaseProblem(message, details, fatal);
}

editrescue::Choice ProgramDialogs::rescueEdit(QWidget* parent, const QString& reason, bool mayStay)
{
    if (!asking_) return {editrescue::Choice::Keep, {}};
    const editrescue::Choice choice = user_.rescueEdit(parent, reason, mayStay);
    return asking_ ? choice : editrescue::Choice{editrescue::Choice::Keep, {}};
}

bool ProgramDialogs::openUrl(const QUrl& url)
{
    return asking_ && user_.openUrl(url);
}

QString ProgramDialogs::askFileToWrite(QWidget* parent, const QString& title,
                                       const QString& suggested, const QString& filters,
                                       QString* filter)
{
    if (!asking_) return {};
    const QString path = user_.askFileToWrite(parent, title, suggested, filters, filter);
    return asking_ ? path : QString();
}

QString ProgramDialogs::askFileToOpen(QWidget* parent, const QString& title,
                                      const QString& folder, const QString& filters)
{
    return asking_ ? user_.askFileToOpen(parent, title, folder, filters) : QString();
}

} // namespace orvinel
