// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programjournal.h"

#include "figuretable.h"
#include "houseplacement.h"
#include "journal.h"
#include "settingsstore.h"
#include "usercopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

namespace orvinel
{

namespace
{

// Set once a journal has been started, so that one that disappears later is noticed.
const QString kStartedKey = QStringLiteral("dnevnik");

QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::programjournal", source);
}

QString translatedReadingsLost(int lost, const QString& why)
{
    return (lost == 1 ? translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                                    "Čitanje nije upisano u dnevnik:\n%1"))
                           .arg(why)
                     : translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                                    "Čitanja koja nisu upisana u dnevnik: %1.\n%2"))
                           .arg(lost)
                           .arg(why));
}

using Pending = ProgramJournal::Pending;

qint64 write(Journal& j, const Pending& p)
{
    return p.chart
               ? j.recordChart(p.chart->when, p.chart->language, p.chart->mode, p.chart->codes,
                               p.chart->byHand, p.chart->byCode, p.chart->placement)
               : j.recordCave(p.cave->when, p.cave->language, p.cave->figureNumber, p.cave->answer);
}

// Readings still waiting when the program ends are kept beside the journal, one a line, and
// written at the next start: "chart|cave <tab> msecs <tab> language <tab> mode or cave number
// <tab> codes or answer <tab> question (escaped), if any".

QString escaped(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return out;
}

QString unescaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        out += next == QLatin1Char('t')   ? QChar('\t')
               : next == QLatin1Char('n') ? QChar('\n')
                                          : next;
    }
    return out;
}

// Where the lines of the waiting file that the journal refuses (a damaged line, or one the
// journal will not take) are kept for the user: they are told once and never tried again.
// One line of the waiting file as the reading it keeps; nothing for a damaged line.
std::optional<JournalEntry> carriedReading(const QByteArray& line)
{
    const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
    if (f.size() < 5) return std::nullopt;
    JournalEntry e;
    bool ok = false;
    e.when = QDateTime::fromMSecsSinceEpoch(f[1].toLongLong(&ok));
    if (!ok) return std::nullopt;
    e.language = f[2];
    e.byHand = f[0] == QLatin1String("handchart");
    e.byCode = f[0] == QLatin1String("codechart");
    if (e.byHand || e.byCode || f[0] == QLatin1String("chart")) {
        e.kind = JournalEntry::Kind::Chart;
        e.mode = f[3].toInt(&ok);
        if (!ok || e.mode < 0 || e.mode > 2) return std::nullopt;
        const QStringList parts = f[4].split(QLatin1Char(' '));
        if (parts.size() != 15) return std::nullopt;
        for (int h = 0; h < 15; ++h) {
            e.codes[h] = FigureCode(parts[h].toInt());
            if (!FigureTable::isValid(e.codes[h])) return std::nullopt;
        }
    } else if (f[0] == QLatin1String("cave")) {
        e.kind = JournalEntry::Kind::Cave;
        e.caveNumber = f[3].toInt();
        e.caveAnswer = f[4].toInt();
        if (e.caveNumber < 1 || e.caveNumber > 16 || e.caveAnswer < 1 || e.caveAnswer > 4)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (f.size() > 5 && !(f.size() > 6 && f[5].isEmpty())) e.question = unescaped(f[5]);
    if (f.size() > 6 && e.kind == JournalEntry::Kind::Chart) {
        analysis::HousePlacement placement;
        if (!analysis::parsePlacement(f[6], &placement)) return std::nullopt;
        e.placement = f[6];
    }
    return e;
}

} // namespace

ProgramJournal::ProgramJournal(QObject* parent) : QObject(parent)
{
    retry_.setInterval(kRetryInterval);
    connect(&retry_, &QTimer::timeout, this, &ProgramJournal::retry);
}

ProgramJournal::~ProgramJournal() = default;

QString ProgramJournal::caption()
{
    return translated(QT_TRANSLATE_NOOP("orvinel::programjournal", "Dnevnik"));
}

QString ProgramJournal::path() const
{
    return path_.isEmpty() ? QDir(usercopy::folder()).filePath(QStringLiteral("journal.db"))
                           : path_;
}

void ProgramJournal::setPath(const QString& p)
{
    close();
    path_ = p;
    toldCannotOpen_ = false;
    toldReadOnly_ = false;
    lost_ = 0;
    pending_.clear();
    writtenAs_.clear();
    retry_.stop();
}

// Readings still waiting when the program ends are kept beside the journal, one a line, and
// written at the next start: "chart|cave <tab> msecs <tab> language <tab> mode or cave number
// <tab> codes or answer <tab> question (escaped), if any".
QString ProgramJournal::carriedPath() const
{
    return path() + QStringLiteral(".waiting");
}

// Where the lines of the waiting file that the journal refuses (a damaged line, or one the
// journal will not take) are kept for the user: they are told once and never tried again.
QString ProgramJournal::refusedPath() const
{
    return carriedPath() + QStringLiteral(".refused");
}

// Every reading lost is told, from the second on with how many were lost in this run.
void ProgramJournal::wasNotWritten(const QString& why)
{
    ++lost_;
    Q_EMIT told(translatedReadingsLost(lost_, why));
}

Journal* ProgramJournal::journal()
{
    // A journal deleted (or replaced) while the program runs would take readings into a file
    // nobody sees again: a new one is started, and the user told as at a start.
    if (journal_ && !journal_->stillAtPath()) journal_.reset();
    if (journal_) return journal_.get();
    const QString file = path();
    const bool missing = !QFileInfo::exists(file);
    Journal::Opened opened = Journal::open(file);
    const QString shown = QDir::toNativeSeparators(file);
    if (!opened.journal) {
        if (!toldCannotOpen_)
            Q_EMIT told(
                translated(
                    QT_TRANSLATE_NOOP(
                        "orvinel::programjournal",
                        "Dnevnik čitanja %1 ne može se otvoriti:\n%2\nČitanja se sada ne bilježe."))
                    .arg(shown, opened.reason));
        toldCannotOpen_ = true;
        return nullptr;
    }
    journal_ = std::move(opened.journal);
    if (!opened.setAside.isEmpty())
        Q_EMIT told(translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                          "Dnevnik čitanja bio je oštećen i premješten je "
                                          "u\n%1\n(%2).\nZapočet je novi dnevnik."))
                 .arg(QDir::toNativeSeparators(opened.setAside), opened.reason));
    else if (missing && !SettingsStore::read(kStartedKey).isEmpty())
        Q_EMIT told(translated(
                 QT_TRANSLATE_NOOP("orvinel::programjournal",
                                   "Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik."))
                 .arg(shown));
    if (journal_->readOnly()) {
        if (!toldReadOnly_)
            Q_EMIT told(translated(QT_TRANSLATE_NOOP(
                                "orvinel::programjournal",
                                "Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe."))
                     .arg(shown));
        toldReadOnly_ = true;
    } else {
        if (SettingsStore::read(kStartedKey).isEmpty())
            SettingsStore::write(kStartedKey, QStringLiteral("1"));
        if (const int carried = writeCarried(*journal_); carried > 0)
            Q_EMIT told(translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                              "Čitanja iz prošlog rada, koja je drugi program "
                                              "tada držao zauzetima, sada su upisana u dnevnik: "
                                              "%1."))
                     .arg(carried));
    }
    return journal_.get();
}

void ProgramJournal::close()
{
    journal_.reset();
}

// Writes what is waiting, in order, until the lock is met again. busyWaitMs: how long each
// change waits for the lock (a retry on the timer must not hold the windows up).
void ProgramJournal::writePending(int busyWaitMs)
{
    Journal* j = journal();
    if (!j || pending_.empty()) return;
    j->setBusyTimeout(busyWaitMs);
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        const qint64 id = write(*j, p);
        if (!id && j->lastFailureBusy()) {
            lastBusy_ = j->lastError();
            break;
        }
        if (id) {
            writtenAs_[p.provisional] = id;
            if (p.question) j->setQuestion(id, *p.question);
            if (p.analysedHouse) j->setAnalysedHouse(id, *p.analysedHouse);
        } else {
            wasNotWritten(j->lastError());
        }
        pending_.pop_front();
    }
    j->setBusyTimeout(Journal::kBusyTimeoutMs);
}

void ProgramJournal::retry()
{
    writePending(0);
    if (pending_.empty()) retry_.stop();
}

bool ProgramJournal::carryOver()
{
    QByteArray lines;
    for (const Pending& p : pending_) {
        QStringList fields;
        if (p.chart) {
            QStringList codes;
            for (FigureCode c : p.chart->codes)
                codes << QString::number(c);
            // A chart cast by hand keeps that mark through the carried file too.
            fields << (p.chart->byHand   ? QStringLiteral("handchart")
                       : p.chart->byCode ? QStringLiteral("codechart")
                                         : QStringLiteral("chart"))
                   << QString::number(p.chart->when.toMSecsSinceEpoch()) << p.chart->language
                   << QString::number(p.chart->mode) << codes.join(QLatin1Char(' '));
        } else {
            fields << QStringLiteral("cave") << QString::number(p.cave->when.toMSecsSinceEpoch())
                   << p.cave->language << QString::number(p.cave->figureNumber)
                   << QString::number(p.cave->answer);
        }
        // The placement follows the question (empty when none was given); the program's own
        // placement is left out, as files written before placements were.
        const bool placed = p.chart && p.chart->placement != QLatin1String("program");
        if (p.question || placed) fields << escaped(p.question.value_or(QString()));
        if (placed) fields << p.chart->placement;
        lines += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    QFile old(carriedPath());
    if (old.open(QIODevice::ReadOnly)) lines.prepend(old.readAll());
    // Unbuffered, so that a full disk shows in the write and not only, unnoticed, at commit.
    QSaveFile file(carriedPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(lines) == lines.size() && file.commit();
}

// Readings kept by an earlier run, written now, each once: a line leaves the waiting file as
// soon as its reading is in the journal (and a reading already there is not written again,
// should the file keep a line). Lines behind a lock stay for the next start; a line the
// journal refuses moves to refusedPath() and is told, once. How many were written.
int ProgramJournal::writeCarried(Journal& j)
{
    QFile file(carriedPath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    int written = 0;
    bool held = false;
    QByteArray remaining;
    QByteArray refused;
    QStringList reasons;
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        if (held) { // behind a lock the order stays as it was
            remaining += line + '\n';
            continue;
        }
        const std::optional<JournalEntry> reading = carriedReading(line);
        if (!reading) {
            refused += line + '\n';
            reasons << QStringLiteral("damaged line");
            continue;
        }
        bool alreadyThere = false;
        if (j.recordCarried(*reading, &alreadyThere)) {
            if (!alreadyThere) ++written;
        } else if (j.lastFailureBusy()) {
            held = true;
            remaining += line + '\n';
        } else {
            refused += line + '\n';
            reasons << j.lastError();
        }
    }
    if (!refused.isEmpty()) {
        QFile keep(refusedPath());
        const bool kept = keep.open(QIODevice::WriteOnly | QIODevice::Append,
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                          keep.write(refused) == refused.size();
        keep.close();
        if (kept) {
            reasons.removeDuplicates();
            Q_EMIT told(translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                              "Čitanja iz prošlog rada koja dnevnik ne prima "
                                              "(%1): %2.\nSačuvana su u datoteci %3."))
                     .arg(reasons.join(QStringLiteral("; ")))
                     .arg(refused.count('\n'))
                     .arg(QDir::toNativeSeparators(refusedPath())));
        } else {
            // Nowhere else to keep them: they stay where they were, for another start.
            remaining.prepend(refused);
        }
    }
    if (remaining.isEmpty()) {
        QFile::remove(carriedPath());
    } else {
        QSaveFile rest(carriedPath());
        if (rest.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            rest.write(remaining);
            rest.commit(); // should this fail, the lines already written are skipped next time
        }
    }
    return written;
}

template <typename Reading> qint64 ProgramJournal::record(const Reading& reading)
{
    Journal* j = journal();
    if (!j || j->readOnly()) return 0;
    // Behind readings already waiting, a new one waits too: the journal keeps their order.
    if (pending_.empty()) {
        qint64 id = 0;
        if constexpr (std::is_same_v<Reading, ChartRevealed>)
            id = j->recordChart(reading.when, reading.language, reading.mode, reading.codes,
                                reading.byHand, reading.byCode, reading.placement);
        else
            id =
                j->recordCave(reading.when, reading.language, reading.figureNumber, reading.answer);
        if (id) return id;
        if (!j->lastFailureBusy()) {
            wasNotWritten(j->lastError());
            return 0;
        }
        lastBusy_ = j->lastError();
    }
    Pending p;
    p.provisional = --lastProvisional_;
    if constexpr (std::is_same_v<Reading, ChartRevealed>)
        p.chart = reading;
    else
        p.cave = reading;
    pending_.push_back(p);
    if (!retry_.isActive()) retry_.start();
    return p.provisional;
}

// A provisional id (negative) names a reading still waiting for the journal, or one written
// since under an entry of its own.
ProgramJournal::Pending* ProgramJournal::pendingAs(qint64 provisional)
{
    for (Pending& p : pending_)
        if (p.provisional == provisional) return &p;
    return nullptr;
}

// The entry a reading with this provisional id was written as, or -1.
qint64 ProgramJournal::writtenAs(qint64 provisional) const
{
    const auto written = writtenAs_.find(provisional);
    return written == writtenAs_.end() ? -1 : written->second;
}

qint64 ProgramJournal::chartRevealed(const ChartRevealed& c)
{
    return record(c);
}

qint64 ProgramJournal::caveAnswered(const CaveAnswered& c)
{
    return record(c);
}

void ProgramJournal::analysisShown(qint64 entry, int house)
{
    if (entry < 0) {
        if (Pending* p = pendingAs(entry)) {
            p->analysedHouse = house;
            return;
        }
        if ((entry = writtenAs(entry)) < 0) return;
    }
    // The house is a convenience for the entry's report: a journal that refuses it loses
    // no reading, so nothing is told.
    if (Journal* j = journal(); j && !j->readOnly()) j->setAnalysedHouse(entry, house);
}

void ProgramJournal::questionGiven(qint64 entry, const QString& given)
{
    const QString question = given.left(kLongestQuestion);
    // No answer is no question: a question given before is kept.
    if (question.trimmed().isEmpty()) return;
    if (entry < 0) {
        // A reading still waiting takes its question along; one written since has its entry.
        if (Pending* p = pendingAs(entry)) {
            p->question = question;
            return;
        }
        if ((entry = writtenAs(entry)) < 0) return;
    }
    if (Journal* j = journal(); j && !j->readOnly() && !j->setQuestion(entry, question)) {
        // An entry the user deleted meanwhile takes no question; that is no failure.
        if (j->entry(entry)) wasNotWritten(j->lastError());
    }
}

void ProgramJournal::setRetryInterval(int ms)
{
    retry_.setInterval(ms);
}

void ProgramJournal::finishNow(int busyWaitMs)
{
    // The program ends: one more wait for the lock, then whatever is still waiting is told.
    writePending(busyWaitMs);
    if (pending_.empty()) return;
    // Nothing is lost: what is still waiting is written at the next start (and said then).
    if (carryOver()) {
        pending_.clear();
        return;
    }
    Q_EMIT told(translated(QT_TRANSLATE_NOOP("orvinel::programjournal",
                                      "Čitanja koja nisu upisana u dnevnik jer ga drugi program "
                                      "drži zauzetim: %1.\n%2"))
             .arg(pending_.size())
             .arg(lastBusy_));
    lost_ += int(pending_.size());
    pending_.clear();
}

} // namespace orvinel
