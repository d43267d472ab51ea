#pragma once

#include <QString>

#include <functional>

class QWidget;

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

// Makes the windows' notices record into the journal.
void install();

// How the user is told (a message box that does not wait; tests catch the text).
using Tell = std::function<void(const QString& message)>;
void setTell(Tell tell);

} // namespace orvinel::programjournal
