// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QPlainTextEdit;
class QTextBrowser;

namespace orvinel
{

// The journal for keyboard and screen reader users: Tab leaves the note (a tab is no part of
// what happened), the pane with the chosen entry has a name, and a saved note is confirmed
// where a screen reader hears it and in the status bar.
class JournalAccess : public QObject
{
    Q_OBJECT
public:
    JournalAccess(QTextBrowser* entry, QPlainTextEdit* note);

    // The note is in the journal now: said by the element with the keyboard focus.
    void noteSaved();

    static QString savedText();

private:
    void untell();

    QPlainTextEdit* note_;
    QPointer<QWidget> told_; // the element that says "saved" now, and what it said before
    QString toldBefore_;
};

} // namespace orvinel
