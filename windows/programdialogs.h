// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "userdialogs.h"

namespace orvinel
{

// The dialogs as the program's windows get them: the user's own, until the program ends with
// no one there to answer (a signal, a logout). From then on no question is shown, one already on
// the screen counts as unanswered, and each gives its safe answer: no text, No, nothing opened,
// and an edit that could not be written is kept for the next start.
class ProgramDialogs : public UserDialogs
{
public:
    explicit ProgramDialogs(UserDialogs& user) : user_(user) {}

    void stopAsking() { asking_ = false; }
    bool asking() const { return asking_; }

    QString askText(QWidget* parent, const QString& title, const QString& prompt,
                    const QString& filled = {}) override;
    bool confirm(QWidget* parent, const QString& title, const QString& question) override;
    void tell(QWidget* parent, const QString& title, const QString& message) override;
    void warn(QWidget* parent, const QString& title, const QString& message) override;
    void note(QWidget* parent, const QString& title, const QString& message, const QString& name,
              bool warning) override;
    SaveChoice askSaveChanges(QWidget* parent, const QString& title, const QString& question,
                              const SaveCaptions& captions) override;
    editrescue::Choice rescueEdit(QWidget* parent, const QString& reason, bool mayStay) override;
    void tellDatabaseProblem(const QString& message, const QString& details, bool fatal) override;
    bool openUrl(const QUrl& url) override;
    QString askFileToWrite(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filters, QString* filter) override;
    QString askFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                          const QString& filters) override;

private:
    UserDialogs& user_;
    bool asking_ = true;
};

} // namespace orvinel
