#include "programjournal.h"

#include "journal.h"
#include "settingsstore.h"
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

// Set once a journal has been started, so that one that disappears later is noticed.
const QString kStartedKey = QStringLiteral("dnevnik");

QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::programjournal", source);
}

QString g_path;
std::unique_ptr<Journal> g_journal;
bool g_toldCannotOpen = false;
bool g_toldReadOnly = false;
int g_lost = 0; // readings not written in this run

void tell(const QString& message)
{
    Q_EMIT notices().told(message);
}

// Every reading lost is told, from the second on with how many were lost in this run.
void wasNotWritten(const QString& why)
{
    ++g_lost;
    tell(g_lost == 1 ? translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                                    "Čitanje nije upisano u dnevnik:\n%1"))
                           .arg(why)
                     : translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                                    "Čitanja koja nisu upisana u dnevnik: %1.\n%2"))
                           .arg(g_lost)
                           .arg(why));
}

// A reading that another program's lock kept out of the journal: kept here and written by a
// retry in the background, its question with it. Until then its entry has a provisional id
// (negative), which turns into the written entry's.
struct Pending {
    qint64 provisional = 0;
    std::optional<ChartRevealed> chart;
    std::optional<CaveAnswered> cave;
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

template <typename Reading> qint64 record(const Reading& reading)
{
    Journal* j = journal();
    if (!j || j->readOnly()) return 0;
    // Behind readings already waiting, a new one waits too: the journal keeps their order.
    if (g_pending.empty()) {
        qint64 id = 0;
        if constexpr (std::is_same_v<Reading, ChartRevealed>)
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
    if constexpr (std::is_same_v<Reading, ChartRevealed>)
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
    if (g_journal->readOnly()) {
        if (!g_toldReadOnly)
            tell(translated(QT_TRANSLATE_NOOP(
                                "orvinel::programjournal",
                                "Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe."))
                     .arg(shown));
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

namespace
{

class JournalRecorder : public ReadingRecorder
{
public:
    qint64 chartRevealed(const ChartRevealed& c) override { return record(c); }
    qint64 caveAnswered(const CaveAnswered& c) override { return record(c); }
    void questionGiven(qint64 entry, const QString& question) override
    {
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
    // The program ends: one more wait for the lock, then whatever is still waiting is told.
    writePending(busyWaitMs);
    if (g_pending.empty()) return;
    tell(translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                      "Čitanja koja nisu upisana u dnevnik jer ga drugi program "
                                      "drži zauzetim: %1.\n%2"))
             .arg(g_pending.size())
             .arg(g_lastBusy));
    g_lost += int(g_pending.size());
    g_pending.clear();
}

} // namespace orvinel::programjournal
