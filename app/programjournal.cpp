#include "programjournal.h"

#include "journal.h"
#include "journalhooks.h"
#include "languagetable.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

namespace orvinel::programjournal
{

namespace
{

struct Texts {
    const char* caption;
    const char* setAside;        // %1 where the old file lies now, %2 why
    const char* missing;         // %1 the journal
    const char* cannotOpen;      // %1 the journal, %2 why
    const char* notWritten;      // %1 why
    const char* notWrittenCount; // %1 how many readings so far, %2 why
    const char* readOnly;        // %1 the journal
    const char* stillLocked;     // %1 how many readings, %2 why
};

const LanguageTable<Texts> kTexts{
    {"Dnevnik",
     "Dnevnik čitanja bio je oštećen i premješten je u\n%1\n(%2).\nZapočet je novi dnevnik.",
     "Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik.",
     "Dnevnik čitanja %1 ne može se otvoriti:\n%2\nČitanja se sada ne bilježe.",
     "Čitanje nije upisano u dnevnik:\n%1", "Čitanja koja nisu upisana u dnevnik: %1.\n%2",
     "Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe.",
     "Čitanja koja nisu upisana u dnevnik jer ga drugi program drži zauzetim: %1.\n%2"},
    {"Tagebuch",
     "Das Tagebuch der Deutungen war beschädigt und wurde verschoben nach\n%1\n(%2).\n"
     "Ein neues Tagebuch wurde begonnen.",
     "Das Tagebuch %1 wurde nicht gefunden. Ein neues Tagebuch wurde begonnen.",
     "Das Tagebuch %1 kann nicht geöffnet werden:\n%2\nDeutungen werden jetzt nicht "
     "aufgezeichnet.",
     "Die Deutung wurde nicht in das Tagebuch geschrieben:\n%1",
     "Deutungen, die nicht in das Tagebuch geschrieben wurden: %1.\n%2",
     "Das Tagebuch %1 ist schreibgeschützt. Deutungen werden nicht aufgezeichnet.",
     "Deutungen, die nicht in das Tagebuch geschrieben wurden, weil ein anderes Programm es "
     "belegt: %1.\n%2"},
    {"Journal",
     "The reading journal was damaged and has been moved to\n%1\n(%2).\n"
     "A new journal has been started.",
     "The reading journal %1 was not found. A new journal has been started.",
     "The reading journal %1 cannot be opened:\n%2\nReadings are not recorded for now.",
     "The reading was not written to the journal:\n%1",
     "Readings not written to the journal: %1.\n%2",
     "The reading journal %1 is read-only. Readings are not recorded.",
     "Readings not written to the journal because another program holds it: %1.\n%2"},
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
bool g_toldReadOnly = false;
int g_lost = 0; // readings not written in this run
Tell g_tell;

void tell(const QString& message)
{
    if (g_tell)
        g_tell(message);
    else
        qWarning("%s", qPrintable(message));
}

// Every loss is told, with how many there have been.
void wasNotWritten(const QString& why)
{
    ++g_lost;
    tell(g_lost == 1 ? QString::fromUtf8(texts().notWritten).arg(why)
                     : QString::fromUtf8(texts().notWrittenCount).arg(g_lost).arg(why));
}

// A reading that another program's lock kept out of the journal: kept here and written by a
// retry in the background, its question with it. Until then its entry has a provisional id
// (negative), which turns into the written entry's.
struct Pending {
    qint64 provisional = 0;
    std::optional<journalhooks::ChartRevealed> chart;
    std::optional<journalhooks::CaveAnswered> cave;
    std::optional<QString> question;
};
std::deque<Pending> g_pending;
std::map<qint64, qint64> g_writtenAs; // provisional id -> entry
qint64 g_lastProvisional = 0;
int g_retryMs = kRetryInterval;
QString g_lastBusy; // why the last retry failed
QTimer* g_retry = nullptr;

qint64 write(Journal& j, const Pending& p)
{
    return p.chart
               ? j.recordChart(p.chart->when, p.chart->language, p.chart->mode, p.chart->codes)
               : j.recordCave(p.cave->when, p.cave->language, p.cave->figureNumber, p.cave->answer);
}

void retry();

void startRetry()
{
    if (!g_retry) {
        g_retry = new QTimer;
        QObject::connect(g_retry, &QTimer::timeout, retry);
    }
    g_retry->setInterval(g_retryMs);
    if (!g_retry->isActive()) g_retry->start();
}

// Writes what is waiting, in order, until the lock is met again. busyWaitMs: how long each
// change waits for the lock (a retry on the timer must not hold the windows up).
void writePending(int busyWaitMs)
{
    Journal* j = journal();
    if (!j || g_pending.empty()) return;
    j->setBusyTimeout(busyWaitMs);
    while (!g_pending.empty()) {
        Pending& p = g_pending.front();
        const qint64 id = write(*j, p);
        if (!id && j->lastFailureBusy()) {
            g_lastBusy = j->lastError();
            break;
        }
        if (id) {
            g_writtenAs[p.provisional] = id;
            if (p.question) j->setQuestion(id, *p.question);
        } else {
            wasNotWritten(j->lastError());
        }
        g_pending.pop_front();
    }
    j->setBusyTimeout(Journal::kBusyTimeoutMs);
}

void retry()
{
    writePending(0);
    if (g_pending.empty() && g_retry) g_retry->stop();
}

// The program ends: one more wait for the lock, then whatever is still waiting is told.
void finish(int busyWaitMs)
{
    writePending(busyWaitMs);
    if (g_pending.empty()) return;
    tell(QString::fromUtf8(texts().stillLocked).arg(g_pending.size()).arg(g_lastBusy));
    g_lost += int(g_pending.size());
    g_pending.clear();
}

template <typename Reading> qint64 record(const Reading& reading)
{
    Journal* j = journal();
    if (!j || j->readOnly()) return 0;
    // Behind readings already waiting, a new one waits too: the journal keeps their order.
    if (g_pending.empty()) {
        qint64 id = 0;
        if constexpr (std::is_same_v<Reading, journalhooks::ChartRevealed>)
            id = j->recordChart(reading.when, reading.language, reading.mode, reading.codes);
        else
            id =
                j->recordCave(reading.when, reading.language, reading.figureNumber, reading.answer);
        if (id) return id;
        if (!j->lastFailureBusy()) {
            wasNotWritten(j->lastError());
            return 0;
        }
        g_lastBusy = j->lastError();
    }
    Pending p;
    p.provisional = --g_lastProvisional;
    if constexpr (std::is_same_v<Reading, journalhooks::ChartRevealed>)
        p.chart = reading;
    else
        p.cave = reading;
    g_pending.push_back(p);
    startRetry();
    return p.provisional;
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
    g_toldReadOnly = false;
    g_lost = 0;
    g_pending.clear();
    g_writtenAs.clear();
    if (g_retry) g_retry->stop();
}

Journal* journal()
{
    // A journal deleted (or replaced) while the program runs would take readings into a file
    // nobody sees again: a new one is started, and the user told as at a start.
    if (g_journal && !g_journal->stillAtPath()) g_journal.reset();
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
    if (g_journal->readOnly()) {
        if (!g_toldReadOnly) tell(QString::fromUtf8(texts().readOnly).arg(shown));
        g_toldReadOnly = true;
    } else if (SettingsStore::read(kStartedKey).isEmpty()) {
        SettingsStore::write(kStartedKey, QStringLiteral("1"));
    }
    return g_journal.get();
}

void close()
{
    g_journal.reset();
}

void install()
{
    journalhooks::Hooks hooks;
    hooks.chartRevealed = [](const journalhooks::ChartRevealed& c) { return record(c); };
    hooks.caveAnswered = [](const journalhooks::CaveAnswered& c) { return record(c); };
    hooks.questionGiven = [](qint64 entry, const QString& question) {
        if (entry < 0) {
            // A reading still waiting takes its question along; one written since has its entry.
            for (Pending& p : g_pending)
                if (p.provisional == entry) {
                    p.question = question;
                    return;
                }
            const auto written = g_writtenAs.find(entry);
            if (written == g_writtenAs.end()) return;
            entry = written->second;
        }
        if (Journal* j = journal(); j && !j->readOnly() && !j->setQuestion(entry, question)) {
            // An entry the user deleted meanwhile takes no question; that is no failure.
            if (j->entry(entry)) wasNotWritten(j->lastError());
        }
    };
    journalhooks::install(std::move(hooks));
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                         [] { finish(Journal::kBusyTimeoutMs); });
}

void setRetryInterval(int ms)
{
    g_retryMs = ms;
    if (g_retry) g_retry->setInterval(ms);
}

int waiting()
{
    return int(g_pending.size());
}

void finishNow(int busyWaitMs)
{
    finish(busyWaitMs);
}

void setTell(Tell t)
{
    g_tell = std::move(t);
}

} // namespace orvinel::programjournal
