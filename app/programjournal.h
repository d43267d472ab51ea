// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "readingrecorder.h"

#include <QObject>
#include <QString>

namespace orvinel
{
class Journal;
}

// The program's one reading journal, "journal.db" in the user's data folder, opened at its
// first use. A journal that was set aside as damaged, went missing or cannot be opened is told
// to the user once, in the language in force.
namespace orvinel::programjournal
{

QString path();
void setPath(const QString& path); // tests keep theirs elsewhere

// The open journal; null when it cannot be opened (the user has been told why).
Journal* journal();
// Closes it; the next use opens it again.
void close();

// "Dnevnik", "Tagebuch", "Journal" by the language in force; Croatian when it matches none.
QString caption();

// The journal as the windows' recorder of readings.
ReadingRecorder& recorder();

// What the user must be told about the journal, as a signal: the program shows it in a message
// that does not wait, tests collect it.
class Notices : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void told(const QString& message);
};
Notices& notices();

// A reading that another program's lock keeps out of the journal waits in memory and is
// written by a retry every kRetryInterval ms; what is still waiting when the program ends is
// told then. Tests set a short interval, look at what waits and end as the program does.
constexpr int kRetryInterval = 3000;
void setRetryInterval(int ms);
int waiting();
void finishNow(int busyWaitMs); // what the program's end does, waiting this long

} // namespace orvinel::programjournal
