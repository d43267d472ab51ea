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

} // namespace orvinel::programjournal
