// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editrescue.h"

#include <QString>

class QUrl;
class QWidget;

namespace orvinel
{

// Everything a window asks of the user or hands to the desktop, in one place: the program
// passes the real dialogs to its windows, tests pass a double that answers as they script it.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    // A line of text (the question a report is written for), at most kLongestQuestion
    // characters, offered with `filled` in its field; empty when the user gives none.
    virtual QString askText(QWidget* parent, const QString& title, const QString& prompt,
                            const QString& filled = {}) = 0;
    // Yes or No, No being the default.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& question) = 0;
    // A message that waits for nobody.
    virtual void tell(QWidget* parent, const QString& title, const QString& message) = 0;
    // A warning that waits until the user has read it (the work that gave it stops there).
    virtual void warn(QWidget* parent, const QString& title, const QString& message) = 0;
    // A note over its window at once that waits for nobody, named so that it can be found
    // among the window's children; a warning or plain information.
    virtual void note(QWidget* parent, const QString& title, const QString& message,
                      const QString& name, bool warning) = 0;
    // Changed work about to go: save it, discard it, or cancel what would drop it. The captions
    // of the three answers, in the window's language; Save is the default, Escape cancels.
    enum class SaveChoice { Save, Discard, Cancel };
    struct SaveCaptions {
        QString save, discard, cancel;
    };
    virtual SaveChoice askSaveChanges(QWidget* parent, const QString& title,
                                      const QString& question, const SaveCaptions& captions) = 0;
    // What to do with an edit the database refused; Stay is offered only when mayStay.
    virtual editrescue::Choice rescueEdit(QWidget* parent, const QString& reason, bool mayStay) = 0;
    // A reading database that cannot be used, said in one sentence, with what the database
    // itself said behind "Show Details". A fatal one waits for the user (the program ends
    // after it); the other waits for nobody.
    virtual void tellDatabaseProblem(const QString& message, const QString& details,
                                     bool fatal) = 0;
    // A web or mail address, handed to the desktop; false when nothing could take it.
    virtual bool openUrl(const QUrl& url) = 0;
    // A file to write, starting at suggested; empty when the user cancelled. The dialog does
    // not ask before replacing a file: the caller asks about the name it really writes, once
    // it has added any ending. filter receives the filter chosen.
    virtual QString askFileToWrite(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filters, QString* filter) = 0;
    // A file to read, starting in folder; empty when the user cancelled.
    virtual QString askFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                  const QString& filters) = 0;
};

// The dialogs as the user meets them.
class DesktopDialogs : public UserDialogs
{
public:
    void tellDatabaseProblem(const QString& message, const QString& details, bool fatal) override;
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
    bool openUrl(const QUrl& url) override;
    QString askFileToWrite(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filters, QString* filter) override;
    QString askFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                          const QString& filters) override;
};

} // namespace orvinel
