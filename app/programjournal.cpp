#include "programjournal.h"

#include "journal.h"
#include "journalhooks.h"
#include "languagetable.h"
#include "logging.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace orvinel::programjournal
{

namespace
{

struct Texts {
    const char* caption;
    const char* setAside;   // %1 where the old file lies now, %2 why
    const char* missing;    // %1 the journal
    const char* cannotOpen; // %1 the journal, %2 why
    const char* notWritten; // %1 why
};

const LanguageTable<Texts> kTexts{
    {"Dnevnik",
     "Dnevnik čitanja bio je oštećen i premješten je u\n%1\n(%2).\nZapočet je novi dnevnik.",
     "Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik.",
     "Dnevnik čitanja %1 ne može se otvoriti:\n%2\nČitanja se sada ne bilježe.",
     "Čitanje nije upisano u dnevnik:\n%1"},
    {"Tagebuch",
     "Das Tagebuch der Deutungen war beschädigt und wurde verschoben nach\n%1\n(%2).\n"
     "Ein neues Tagebuch wurde begonnen.",
     "Das Tagebuch %1 wurde nicht gefunden. Ein neues Tagebuch wurde begonnen.",
     "Das Tagebuch %1 kann nicht geöffnet werden:\n%2\nDeutungen werden jetzt nicht "
     "aufgezeichnet.",
     "Die Deutung wurde nicht in das Tagebuch geschrieben:\n%1"},
    {"Journal",
     "The reading journal was damaged and has been moved to\n%1\n(%2).\n"
     "A new journal has been started.",
     "The reading journal %1 was not found. A new journal has been started.",
     "The reading journal %1 cannot be opened:\n%2\nReadings are not recorded for now.",
     "The reading was not written to the journal:\n%1"},
};

// Set once a journal has been started, so that one that disappears later is noticed.
const QString kStartedKey = QStringLiteral("dnevnik");

const Texts& texts()
{
    const Texts* t = kTexts.select(shared().languageCode);
    return t ? *t : kTexts.hrv;
}

QString g_path;
std::unique_ptr<Journal> g_journal;
bool g_toldCannotOpen = false;
bool g_toldNotWritten = false;
Tell g_tell;

void tell(const QString& message)
{
    if (g_tell)
        g_tell(message);
    else
        qCWarning(lcOrvinel, "%s", qPrintable(message));
}

void wasNotWritten()
{
    if (g_toldNotWritten || !g_journal) return;
    g_toldNotWritten = true;
    tell(QString::fromUtf8(texts().notWritten).arg(g_journal->lastError()));
}

} // namespace

QString caption()
{
    return QString::fromUtf8(texts().caption);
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
            tell(QString::fromUtf8(texts().cannotOpen).arg(shown, opened.reason));
        g_toldCannotOpen = true;
        return nullptr;
    }
    g_journal = std::move(opened.journal);
    if (!opened.setAside.isEmpty())
        tell(QString::fromUtf8(texts().setAside)
                 .arg(QDir::toNativeSeparators(opened.setAside), opened.reason));
    else if (missing && !SettingsStore::read(kStartedKey).isEmpty())
        tell(QString::fromUtf8(texts().missing).arg(shown));
    if (SettingsStore::read(kStartedKey).isEmpty())
        SettingsStore::write(kStartedKey, QStringLiteral("1"));
    return g_journal.get();
}

void close()
{
    g_journal.reset();
}

void install()
{
    journalhooks::Hooks hooks;
    hooks.chartRevealed = [](const journalhooks::ChartRevealed& c) -> qint64 {
        Journal* j = journal();
        if (!j) return 0;
        const qint64 id = j->recordChart(c.when, c.language, c.mode, c.codes);
        if (!id) wasNotWritten();
        return id;
    };
    hooks.caveAnswered = [](const journalhooks::CaveAnswered& c) -> qint64 {
        Journal* j = journal();
        if (!j) return 0;
        const qint64 id = j->recordCave(c.when, c.language, c.figureNumber, c.answer);
        if (!id) wasNotWritten();
        return id;
    };
    hooks.questionGiven = [](qint64 entry, const QString& question) {
        if (Journal* j = journal(); j && !j->setQuestion(entry, question)) {
            // An entry the user deleted meanwhile takes no question; that is no failure.
            if (j->entry(entry)) wasNotWritten();
        }
    };
    journalhooks::install(std::move(hooks));
}

void setTell(Tell t)
{
    g_tell = std::move(t);
}

} // namespace orvinel::programjournal
