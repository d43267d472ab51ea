// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"
#include "houseplacement.h"
#include "journalfilter.h"
#include "sqlitehandles.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace orvinel
{

// One reading the user made: a chart whose reveal finished, or an answer of the dragon's cave.
struct JournalEntry {
    enum class Kind { Chart = 0, Cave = 1 };

    qint64 id = 0;
    Kind kind = Kind::Chart;
    QDateTime when; // local time
    QString language;
    int mode = 0;                       // chart: the reading mode 0..2
    std::array<FigureCode, 15> codes{}; // chart: the fifteen houses
    int caveNumber = 0;                 // cave: the figure number 1..16
    int caveAnswer = 0;                 // cave: the answer 1..4
    std::optional<QString> question;    // none until the user gives one for a report
    QString note;                       // what the user wrote about it afterwards
    std::optional<int> analysedHouse;   // chart: the house last chosen in its analysis (0: none
                                        // chosen); none while the analysis was never opened
    bool byHand = false;                // chart: the user cast its mothers by hand
    bool byCode = false;                // chart: the user entered it by its code

    // What became of it, as the user tells later.
    enum class Outcome { None = 0, CameTrue = 1, Partly = 2, DidNot = 3, NotYet = 4 };
    Outcome outcome = Outcome::None;
    QDate outcomeDate; // when the user saw it so; null with no outcome
    QString placement = QStringLiteral("program"); // how the figures stood in the houses

    // The judge of a chart, the drawn figure of the cave.
    FigureCode figure() const;
    // How its houses stood (an unknown word: the program's own way), and its houses so placed.
    analysis::HousePlacement housePlacement() const;
    std::array<FigureCode, 15> shownCodes() const;
};

// The reading journal: a plain SQLite file (no key) in the user's data folder, readable and
// writable by its owner only. Every change is one transaction; a statement waits a while for
// another program's lock. A file that is damaged or not a journal is set aside under a new
// name and a new journal is started; nothing is ever overwritten.
class Journal : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBusyTimeoutMs = 2000;

    struct Opened {
        std::unique_ptr<Journal> journal; // null when even a new journal could not be started
        QString setAside; // where a damaged file now lies; empty when nothing was set aside
        QString reason;   // why the old file was set aside, or why opening failed
    };
    // Opens the journal at path, or starts one there.
    static Opened open(const QString& path);

    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const QString& path() const { return path_; }
    // A journal whose file has no write bit (the user's word) is read and never written.
    bool readOnly() const { return readOnly_; }
    // Whether the file at path() is still the one opened: false once it was deleted or
    // replaced while the program ran.
    bool stillAtPath() const;
    // How long a change waits for another program's lock (kBusyTimeoutMs unless set).
    void setBusyTimeout(int ms);

    // Each returns the new entry's id, or 0 when it could not be written.
    // placement: "program" or "fourth-book", how the figures stood in the houses when shown.
    qint64 recordChart(const QDateTime& when, const QString& language, int mode,
                       const std::array<FigureCode, 15>& codes, bool byHand = false,
                       bool byCode = false, const QString& placement = QStringLiteral("program"));
    qint64 recordCave(const QDateTime& when, const QString& language, int caveNumber,
                      int caveAnswer);

    // A reading carried over from an earlier run, written with its question in one change,
    // unless the journal holds it already (the same time, kind, language and figures): a run
    // that ended before it could drop the carried line writes it only once. The entry's id
    // either way (alreadyThere says which), or 0 when it could not be written.
    qint64 recordCarried(const JournalEntry& reading, bool* alreadyThere = nullptr);

    bool setQuestion(qint64 id, const QString& question);
    bool setNote(qint64 id, const QString& note);
    bool setAnalysedHouse(qint64 id, int house);
    // The outcome and its day; Outcome::None clears both.
    bool setOutcome(qint64 id, JournalEntry::Outcome outcome, const QDate& date);
    bool remove(qint64 id);

    // All entries, newest first, without their notes (those come with entry()).
    QList<JournalEntry> list() const;
    // The ids of all entries in the order of list(): what a long list keeps of each row.
    QList<qint64> ids() const;
    // The entries of these ids without their notes, in the order given; an id that is no
    // longer there gives an entry with id 0.
    QList<JournalEntry> entries(const QList<qint64>& ids) const;
    std::optional<JournalEntry> entry(qint64 id) const;
    // The ids of the entries the filter lets through, in the order of list().
    QList<qint64> ids(const JournalFilter& filter) const;
    // Those entries whole, notes included, in the order of list().
    QList<JournalEntry> entries(const JournalFilter& filter) const;
    // Whether the journal has the columns of codes, outcomes and placements (a read-only
    // journal of an older version has not; its entries read as cast, without outcome).
    bool hasFollowUp() const { return followUpColumns_; }
    int count() const;

    // The reason of the last failed change, and whether another program's lock was the cause.
    QString lastError() const { return lastError_; }
    bool lastFailureBusy() const { return lastFailureBusy_; }

Q_SIGNALS:
    // After every change this journal wrote.
    void changed();

private:
    Journal(sqlite::Connection db, QString path, bool readOnly);
    bool change(sqlite::Statement& stmt);
    sqlite::Statement prepare(const char* sql) const;
    QByteArray columns() const;
    // The rows the filters go through, newest first, read anew after any change to the file.
    const std::vector<journalfilter::Row>& filterRows() const;

    sqlite::Connection db_;
    QString path_;
    QString lastError_;
    bool lastFailureBusy_ = false;
    bool readOnly_ = false;
    bool houseColumn_ = false;       // journals written before it have no analysed house
    bool handColumn_ = false;        // nor, before charts were cast by hand, that mark
    bool followUpColumns_ = false;   // nor, before codes and outcomes, theirs
    quint64 device_ = 0, inode_ = 0; // the file opened
    quint64 changes_ = 0;            // the changes this journal wrote
    mutable std::vector<journalfilter::Row> filterRows_;
    mutable qint64 filterRowsVersion_ = -1; // the file's data version they were read at
    mutable quint64 filterRowsChanges_ = 0;
    sqlite::Statement begin_;
    sqlite::Statement commit_;
    sqlite::Statement rollback_;
    sqlite::Statement insertChart_;
    sqlite::Statement insertCave_;
    sqlite::Statement updateQuestion_;
    sqlite::Statement updateNote_;
    sqlite::Statement updateHouse_;
    sqlite::Statement updateOutcome_;
    sqlite::Statement delete_;
};

} // namespace orvinel
