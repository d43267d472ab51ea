// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "readingrecorder.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace orvinel
{

class Journal;
struct JournalEntry;

// The program's reading journal, "journal.db" in the user's data folder, opened at its first
// use, and the recorder the windows tell their readings to. A journal that was set aside as
// damaged, went missing or cannot be opened is told to the user once, in the language in force.
class ProgramJournal : public QObject, public ReadingRecorder
{
    Q_OBJECT
public:
    explicit ProgramJournal(QObject* parent = nullptr);
    ~ProgramJournal() override;

    QString path() const;
    void setPath(const QString& path); // closes the journal and starts over with that file

    // The open journal; null when it cannot be opened (the user has been told why).
    Journal* journal();
    // Closes it; the next use opens it again.
    void close();

    // "Dnevnik", "Tagebuch", "Journal" by the language in force; Croatian when it matches none.
    static QString caption();

    // A reading that another program's lock keeps out of the journal waits in memory and is
    // written by a retry every kRetryInterval ms; what is still waiting when the program ends
    // is kept beside the journal for the next start.
    static constexpr int kRetryInterval = 3000;
    void setRetryInterval(int ms);
    int waiting() const { return int(pending_.size()); }
    void finishNow(int busyWaitMs); // what the program's end does, waiting this long

    // ReadingRecorder
    qint64 chartRevealed(const ChartRevealed& chart) override;
    qint64 caveAnswered(const CaveAnswered& cave) override;
    void questionGiven(qint64 entry, const QString& question) override;
    void analysisShown(qint64 entry, int house) override;

    // A reading that another program's lock kept out of the journal: kept here and written by a
    // retry in the background, its question with it. Until then its entry has a provisional id
    // (negative), which turns into the written entry's.
    struct Pending {
        qint64 provisional = 0;
        std::optional<ChartRevealed> chart;
        std::optional<CaveAnswered> cave;
        std::optional<QString> question;
        std::optional<int> analysedHouse;
    };

Q_SIGNALS:
    // What the user must be told about the journal: the program shows it in a message that
    // does not wait, tests collect it.
    void told(const QString& message);

private:
    template <typename Reading> qint64 record(const Reading& reading);
    void wasNotWritten(const QString& why);
    void writePending(int busyWaitMs);
    void retry();
    bool carryOver();
    int writeCarried(Journal& j);
    Pending* pendingAs(qint64 provisional);
    qint64 writtenAs(qint64 provisional) const;
    QString carriedPath() const;
    QString refusedPath() const;

    QString path_;
    std::unique_ptr<Journal> journal_;
    bool toldCannotOpen_ = false;
    bool toldReadOnly_ = false;
    int lost_ = 0; // readings not written in this run
    std::deque<Pending> pending_;
    std::map<qint64, qint64> writtenAs_; // provisional id -> entry
    qint64 lastProvisional_ = 0;
    QString lastBusy_; // why the last retry failed
    QTimer retry_;
};

} // namespace orvinel
