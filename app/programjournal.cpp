#include "programjournal.h"

#include "journal.h"
#include "settingsstore.h"
#include "usercopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace orvinel::programjournal
{

namespace
{

// Set once a journal has been started, so that one that disappears later is noticed.
const QString kStartedKey = QStringLiteral("dnevnik");

QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::programjournal", source);
}

QString g_path;
std::unique_ptr<Journal> g_journal;
bool g_toldCannotOpen = false;
bool g_toldNotWritten = false;
void tell(const QString& message)
{
    Q_EMIT notices().told(message);
}

void wasNotWritten()
{
    if (g_toldNotWritten || !g_journal) return;
    g_toldNotWritten = true;
    tell(translated(
             QT_TRANSLATE_NOOP("orvinel::programjournal", "Čitanje nije upisano u dnevnik:\n%1"))
             .arg(g_journal->lastError()));
}

} // namespace

QString caption()
{
    return translated(QT_TRANSLATE_NOOP("orvinel::programjournal", "Dnevnik"));
}

QString path()
{
    return g_path.isEmpty() ? QDir(usercopy::folder()).filePath(QStringLiteral("journal.db"))
                            : g_path;
}

void setPath(const QString& p)
{
    close();
    g_path = p;
    g_toldCannotOpen = false;
    g_toldNotWritten = false;
}

Journal* journal()
{
    if (g_journal) return g_journal.get();
    const QString file = path();
    const bool missing = !QFileInfo::exists(file);
    Journal::Opened opened = Journal::open(file);
    const QString shown = QDir::toNativeSeparators(file);
    if (!opened.journal) {
        if (!g_toldCannotOpen)
            tell(
                translated(
                    QT_TRANSLATE_NOOP(
                        "orvinel::programjournal",
                        "Dnevnik čitanja %1 ne može se otvoriti:\n%2\nČitanja se sada ne bilježe."))
                    .arg(shown, opened.reason));
        g_toldCannotOpen = true;
        return nullptr;
    }
    g_journal = std::move(opened.journal);
    if (!opened.setAside.isEmpty())
        tell(translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                          "Dnevnik čitanja bio je oštećen i premješten je "
                                          "u\n%1\n(%2).\nZapočet je novi dnevnik."))
                 .arg(QDir::toNativeSeparators(opened.setAside), opened.reason));
    else if (missing && !SettingsStore::read(kStartedKey).isEmpty())
        tell(translated(
                 QT_TRANSLATE_NOOP("orvinel::programjournal",
                                   "Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik."))
                 .arg(shown));
    if (SettingsStore::read(kStartedKey).isEmpty())
        SettingsStore::write(kStartedKey, QStringLiteral("1"));
    return g_journal.get();
}

void close()
{
    g_journal.reset();
}

namespace
{

class JournalRecorder : public ReadingRecorder
{
public:
    qint64 chartRevealed(const ChartRevealed& c) override
    {
        Journal* j = journal();
        if (!j) return 0;
        const qint64 id = j->recordChart(c.when, c.language, c.mode, c.codes);
        if (!id) wasNotWritten();
        return id;
    }
    qint64 caveAnswered(const CaveAnswered& c) override
    {
        Journal* j = journal();
        if (!j) return 0;
        const qint64 id = j->recordCave(c.when, c.language, c.figureNumber, c.answer);
        if (!id) wasNotWritten();
        return id;
    }
    void questionGiven(qint64 entry, const QString& question) override
    {
        if (Journal* j = journal(); j && !j->setQuestion(entry, question)) {
            // An entry the user deleted meanwhile takes no question; that is no failure.
            if (j->entry(entry)) wasNotWritten();
        }
    }
};

} // namespace

ReadingRecorder& recorder()
{
    static JournalRecorder instance;
    return instance;
}

Notices& notices()
{
    static Notices instance;
    return instance;
}

} // namespace orvinel::programjournal
