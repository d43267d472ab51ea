// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal.h"

#include "sqlitecheck.h"
#include "sqlitehandles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <sqlcipher/sqlite3.h>

#include <sys/stat.h>

namespace orvinel
{

namespace
{

// "ORVJ": marks a file as a journal of this program.
constexpr int kApplicationId = 0x4f52564a;
constexpr int kSchemaVersion = 1;

const char* const kSchema = "create table entries ("
                            " id integer primary key,"
                            " created integer not null," // milliseconds since 1970, UTC
                            " kind integer not null,"    // 0 chart, 1 cave
                            " language text not null,"
                            " mode integer,"        // chart: reading mode 0..2
                            " codes text,"          // chart: fifteen codes, blank apart
                            " cave_number integer," // cave: figure number 1..16
                            " cave_answer integer," // cave: answer 1..4
                            " question text,"       // null until one is given
                            " note text not null default '',"
                            " analysed_house integer,"              // chart: null until analysed
                            " by_hand integer not null default 0," // chart: 1 when cast by hand
                            " by_code integer not null default 0," // chart: 1 when entered by code
                            " outcome integer not null default 0," // 0 none, 1 came true, 2 partly,
                                                                   // 3 did not, 4 not yet
                            " outcome_date text," // yyyy-MM-dd, null without an outcome
                            " placement text not null default 'program');"
                            "create index entries_by_time on entries (created, id);";

// A question is read no longer than it is ever shown (and one character more, to tell that it
// was cut): an old journal may hold one of megabytes, which would freeze every list.
const char* const kColumns = "select id, kind, created, language, mode, codes, cave_number, "
                             "cave_answer, substr(question, 1, 1001), ";

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A statement that returns one integer (a pragma, a count); rc gives how it went.
qint64 scalar(sqlite3* db, const char* sql, int* rc)
{
    sqlite::Statement stmt(db, sql, rc);
    if (*rc != SQLITE_OK) return 0;
    qint64 value = 0;
    *rc = stmt.step();
    if (*rc == SQLITE_ROW) {
        value = stmt.int64At(0);
        *rc = SQLITE_OK;
    } else if (*rc == SQLITE_DONE) {
        *rc = SQLITE_OK;
    }
    return value;
}

enum class Attempt { Opened, Busy, Damaged, Failed };

// Whether the open file is a sound journal (or an empty file); tables gives how many it has.
Attempt examine(sqlite3* db, QString* reason, qint64* tables)
{
    // Only what the file says of itself is damage; a failure to read it (no log yet, no
    // rights, a full disk) is not.
    auto verdict = [](int rc) {
        if (sqlitecheck::isBusy(rc)) return Attempt::Busy;
        const int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Attempt::Damaged
                                                                     : Attempt::Failed;
    };
    int rc = sqlitecheck::quickCheck(db, reason);
    if (rc != SQLITE_OK) return verdict(rc);
    *tables = scalar(db, "select count(*) from sqlite_master", &rc);
    if (rc != SQLITE_OK) {
        *reason = sqlite::errorText(db);
        return verdict(rc);
    }
    if (*tables > 0) {
        const qint64 id = scalar(db, "pragma application_id", &rc);
        if (rc != SQLITE_OK || id != kApplicationId) {
            *reason = QStringLiteral("the file is not a journal");
            return Attempt::Damaged;
        }
    }
    return Attempt::Opened;
}

// A file without any write bit is the user's word that it stays as it is (even for the
// superuser, whom the system lets write anything).
bool markedReadOnly(const QString& path)
{
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo file(path);
    return file.isFile() && !(file.permissions() & anyWrite);
}

// Opens the file (creating it, owner only, when absent) and checks that it is a sound journal.
Attempt attempt(const QString& path, sqlite::Connection* out, QString* reason, bool* readOnly)
{
    out->reset();
    *readOnly = markedReadOnly(path);
    if (*readOnly) {
        // Only read: no rights changed, no schema, no log.
        sqlite::Connection db;
        if (const int rc = sqlite::open(QFile::encodeName(path), SQLITE_OPEN_READONLY, &db);
            rc != SQLITE_OK) {
            *reason = sqlite::errorText(db.get(), rc);
            return Attempt::Failed;
        }
        sqlite3_busy_timeout(db.get(), Journal::kBusyTimeoutMs);
        qint64 tables = 0;
        const Attempt seen =
            QFileInfo(path).size() > 0 ? examine(db.get(), reason, &tables) : Attempt::Opened;
        if (seen != Attempt::Opened) return seen;
        *out = std::move(db);
        return Attempt::Opened;
    }
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *reason = file.errorString();
            return Attempt::Failed;
        }
        file.setPermissions(kOwnerOnly);
    } else if (QFileInfo(path).isFile()) {
        // Questions are private, whatever mode the file got elsewhere.
        QFile::setPermissions(path, kOwnerOnly);
    }
    const QByteArray name = QFile::encodeName(path);

    // First a look that cannot write: a connection that may write would, on closing, copy a
    // log lying beside a damaged file into it before the file is set aside.
    bool checked = false;
    qint64 tables = 0;
    if (QFileInfo(path).size() > 0) {
        sqlite::Connection look;
        if (sqlite::open(name, SQLITE_OPEN_READONLY, &look) == SQLITE_OK) {
            sqlite3_busy_timeout(look.get(), Journal::kBusyTimeoutMs);
            const Attempt seen = examine(look.get(), reason, &tables);
            look.reset();
            if (seen == Attempt::Damaged || seen == Attempt::Busy) return seen;
            // Failed: a journal whose log is gone cannot be read without writing; the
            // connection below looks at it (there is no log it could copy).
            checked = seen == Attempt::Opened;
        }
    }

    sqlite::Connection connection;
    int rc = sqlite::open(name, SQLITE_OPEN_READWRITE, &connection);
    sqlite3* db = connection.get();
    if (rc != SQLITE_OK) {
        *reason = sqlite::errorText(db, rc);
        // A file that cannot even be opened (a folder in its place, no rights) is not set aside.
        return Attempt::Failed;
    }
    sqlite3_busy_timeout(db, Journal::kBusyTimeoutMs);
    if (!checked) {
        const Attempt seen = examine(db, reason, &tables);
        if (seen != Attempt::Opened) return seen;
    }
    if (tables == 0) {
        // A new (or empty) file: the schema, in one transaction.
        char* message = nullptr;
        const QByteArray create = QByteArray("begin immediate;") + kSchema +
                                  "pragma application_id = " + QByteArray::number(kApplicationId) +
                                  "; pragma user_version = " + QByteArray::number(kSchemaVersion) +
                                  "; commit;";
        rc = sqlite3_exec(db, create.constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            *reason = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
            sqlite3_free(message);
            sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
            return sqlitecheck::isBusy(rc) ? Attempt::Busy : Attempt::Failed;
        }
    }

    // A write-ahead log makes a change cost a write to the log, not a sync of the whole file;
    // with "normal" syncing a crash of the program loses nothing, a power cut at most the last
    // change.
    sqlite3_exec(db, "pragma journal_mode = wal; pragma synchronous = normal", nullptr, nullptr,
                 nullptr);
    *out = std::move(connection);
    return Attempt::Opened;
}

// A free name beside the file: "journal.db.damaged-20260412-153000" (and "-2", "-3" after it).
QString asideName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QLatin1String("-wal")); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

JournalEntry readEntry(const sqlite::Statement& stmt)
{
    JournalEntry e;
    e.id = stmt.int64At(0);
    e.kind = stmt.intAt(1) == 1 ? JournalEntry::Kind::Cave : JournalEntry::Kind::Chart;
    e.when = QDateTime::fromMSecsSinceEpoch(stmt.int64At(2));
    e.language = stmt.textAt(3);
    e.mode = stmt.intAt(4);
    const QString codes = stmt.textAt(5);
    const auto parts = QStringView(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int h = 0; h < 15 && h < parts.size(); ++h)
        e.codes[h] = FigureCode(parts[h].toInt());
    e.caveNumber = stmt.intAt(6);
    e.caveAnswer = stmt.intAt(7);
    if (!stmt.isNull(8)) e.question = stmt.textAt(8);
    if (!stmt.isNull(9)) e.analysedHouse = stmt.intAt(9);
    e.byHand = stmt.intAt(10) != 0;
    e.byCode = stmt.intAt(11) != 0;
    const int outcome = stmt.intAt(12);
    e.outcome = outcome >= 1 && outcome <= 4 ? JournalEntry::Outcome(outcome)
                                             : JournalEntry::Outcome::None;
    if (!stmt.isNull(13)) e.outcomeDate = QDate::fromString(stmt.textAt(13), Qt::ISODate);
    e.placement = stmt.textAt(14);
    return e;
}

bool hasColumn(sqlite3* db, const char* name)
{
    sqlite::Statement stmt(db, "pragma table_info(entries)");
    if (!stmt) return false;
    while (stmt.step() == SQLITE_ROW)
        if (stmt.textAt(1) == QLatin1String(name)) return true;
    return false;
}

} // namespace

analysis::HousePlacement JournalEntry::housePlacement() const
{
    analysis::HousePlacement p = analysis::HousePlacement::Program;
    analysis::parsePlacement(placement, &p);
    return p;
}

std::array<FigureCode, 15> JournalEntry::shownCodes() const
{
    return analysis::placeHouses(codes, housePlacement());
}

FigureCode JournalEntry::figure() const
{
    return kind == Kind::Cave ? FigureTable::byCaveNumber(caveNumber) : codes[14];
}

Journal::Opened Journal::open(const QString& path)
{
    Opened result;
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite::Connection db;
    QString reason;
    bool readOnly = false;
    Attempt first = attempt(path, &db, &reason, &readOnly);
    if (first == Attempt::Damaged) {
        // Set aside with its log, so that the new journal does not pick the old log up.
        const QString aside = asideName(path);
        if (!QFile::rename(path, aside)) {
            result.reason = reason;
            return result;
        }
        for (const char* suffix : {"-wal", "-shm"})
            if (QFileInfo::exists(path + QLatin1String(suffix)))
                QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
        result.setAside = aside;
        result.reason = reason;
        QString again;
        first = attempt(path, &db, &again, &readOnly);
        if (first != Attempt::Opened) result.reason = again;
    } else if (first != Attempt::Opened) {
        result.reason = reason;
    }
    if (first == Attempt::Opened) result.journal.reset(new Journal(std::move(db), path, readOnly));
    return result;
}

Journal::Journal(sqlite::Connection db, QString path, bool readOnly)
    : db_(std::move(db)), path_(std::move(path)), readOnly_(readOnly)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path_).constData(), &info) == 0) {
        device_ = info.st_dev;
        inode_ = info.st_ino;
    }
    houseColumn_ = hasColumn(db_.get(), "analysed_house");
    // A journal of an older version gets the column; its entries stay as they were.
    if (!houseColumn_ && !readOnly_)
        houseColumn_ =
            sqlite3_exec(db_.get(), "alter table entries add column analysed_house integer",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
    handColumn_ = hasColumn(db_.get(), "by_hand");
    // Entries written before charts could be cast by hand were all cast by the program.
    if (!handColumn_ && !readOnly_)
        handColumn_ = sqlite3_exec(db_.get(),
                                   "alter table entries add column by_hand integer not null "
                                   "default 0",
                                   nullptr, nullptr, nullptr) == SQLITE_OK;
    // Codes, outcomes and placements came later still; entries before them were cast by the
    // program in its own placement and have no outcome yet. All four or none, in one change.
    followUpColumns_ = hasColumn(db_.get(), "by_code") && hasColumn(db_.get(), "outcome") &&
                       hasColumn(db_.get(), "outcome_date") && hasColumn(db_.get(), "placement");
    if (!followUpColumns_ && !readOnly_) {
        QByteArray add = "begin immediate;";
        const std::pair<const char*, const char*> later[] = {
            {"by_code", "by_code integer not null default 0"},
            {"outcome", "outcome integer not null default 0"},
            {"outcome_date", "outcome_date text"},
            {"placement", "placement text not null default 'program'"}};
        for (const auto& [name, definition] : later)
            if (!hasColumn(db_.get(), name))
                add += QByteArray("alter table entries add column ") + definition + ';';
        add += "commit;";
        followUpColumns_ =
            sqlite3_exec(db_.get(), add.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!followUpColumns_) sqlite3_exec(db_.get(), "rollback", nullptr, nullptr, nullptr);
    }
    begin_ = prepare("begin immediate");
    commit_ = prepare("commit");
    rollback_ = prepare("rollback");
    insertChart_ = prepare(followUpColumns_ && handColumn_
                               ? "insert into entries (created, kind, language, mode, codes, "
                                 "by_hand, by_code, placement) values (?, 0, ?, ?, ?, ?, ?, ?)"
                           : handColumn_ ? "insert into entries (created, kind, language, mode, "
                                           "codes, by_hand) values (?, 0, ?, ?, ?, ?)"
                                         : "insert into entries (created, kind, language, mode, "
                                           "codes) values (?, 0, ?, ?, ?)");
    insertCave_ = prepare("insert into entries (created, kind, language, cave_number, "
                          "cave_answer) values (?, 1, ?, ?, ?)");
    updateQuestion_ = prepare("update entries set question = ? where id = ?");
    updateNote_ = prepare("update entries set note = ? where id = ?");
    if (houseColumn_) updateHouse_ = prepare("update entries set analysed_house = ? where id = ?");
    if (followUpColumns_)
        updateOutcome_ = prepare("update entries set outcome = ?, outcome_date = ? where id = ?");
    delete_ = prepare("delete from entries where id = ?");
}

// The statements go before the connection (they are declared after it).
Journal::~Journal() = default;

bool Journal::stillAtPath() const
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path_).constData(), &info) == 0 && info.st_dev == device_ &&
           info.st_ino == inode_;
}

void Journal::setBusyTimeout(int ms)
{
    sqlite3_busy_timeout(db_.get(), ms);
}

sqlite::Statement Journal::prepare(const char* sql) const
{
    return sqlite::Statement(db_.get(), sql);
}

bool Journal::change(sqlite::Statement& stmt)
{
    auto run = [](sqlite::Statement& s) {
        const int rc = s.step();
        s.reset();
        return rc;
    };
    lastFailureBusy_ = false;
    if (readOnly_) {
        lastError_ = QStringLiteral("the journal is read-only");
        return false;
    }
    int rc = run(begin_);
    if (rc == SQLITE_DONE) {
        rc = run(stmt);
        if (rc == SQLITE_DONE) rc = run(commit_);
        if (rc != SQLITE_DONE) {
            lastError_ = sqlite::errorText(db_.get());
            run(rollback_);
        }
    } else {
        lastError_ = sqlite::errorText(db_.get());
    }
    stmt.clearBindings();
    if (rc != SQLITE_DONE) {
        lastFailureBusy_ = sqlitecheck::isBusy(rc);
        return false;
    }
    ++changes_;
    Q_EMIT changed();
    return true;
}

qint64 Journal::recordChart(const QDateTime& when, const QString& language, int mode,
                            const std::array<FigureCode, 15>& codes, bool byHand, bool byCode,
                            const QString& placement)
{
    if (!insertChart_) return 0;
    QString list;
    list.reserve(15 * 5);
    for (FigureCode code : codes) {
        if (!list.isEmpty()) list += QLatin1Char(' ');
        list += QString::number(code);
    }
    insertChart_.bindInt(1, when.toMSecsSinceEpoch());
    insertChart_.bindText(2, language);
    insertChart_.bindInt(3, mode);
    insertChart_.bindText(4, list);
    if (handColumn_) insertChart_.bindInt(5, byHand ? 1 : 0);
    if (handColumn_ && followUpColumns_) {
        insertChart_.bindInt(6, byCode ? 1 : 0);
        insertChart_.bindText(7, placement);
    }
    return change(insertChart_) ? sqlite3_last_insert_rowid(db_.get()) : 0;
}

qint64 Journal::recordCave(const QDateTime& when, const QString& language, int caveNumber,
                           int caveAnswer)
{
    if (!insertCave_) return 0;
    insertCave_.bindInt(1, when.toMSecsSinceEpoch());
    insertCave_.bindText(2, language);
    insertCave_.bindInt(3, caveNumber);
    insertCave_.bindInt(4, caveAnswer);
    return change(insertCave_) ? sqlite3_last_insert_rowid(db_.get()) : 0;
}

qint64 Journal::recordCarried(const JournalEntry& reading, bool* alreadyThere)
{
    if (alreadyThere) *alreadyThere = false;
    const bool chart = reading.kind == JournalEntry::Kind::Chart;
    // Columns a reading of the other kind leaves null compare with "is", which matches null.
    const QByteArray same = "created = ?1 and kind = ?2 and language = ?3 and mode is ?4 and "
                            "codes is ?5 and cave_number is ?6 and cave_answer is ?7";
    const QByteArray sql =
        QByteArray("insert into entries (created, kind, language, mode, codes, cave_number, "
                   "cave_answer, question") +
        (handColumn_ ? ", by_hand" : "") + (followUpColumns_ ? ", by_code, placement" : "") +
        ") select ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8" + (handColumn_ ? ", ?9" : "") +
        (followUpColumns_ ? ", ?10, ?11" : "") + " where not exists (select 1 from entries where " + same +
        ")";
    sqlite::Statement insert = prepare(sql.constData());
    if (!insert) {
        lastError_ = sqlite::errorText(db_.get());
        lastFailureBusy_ = false;
        return 0;
    }
    auto bindReading = [&](sqlite::Statement& s) {
        s.bindInt(1, reading.when.toMSecsSinceEpoch());
        s.bindInt(2, int(reading.kind));
        s.bindText(3, reading.language);
        if (chart) {
            QStringList codes;
            for (FigureCode code : reading.codes)
                codes << QString::number(code);
            s.bindInt(4, reading.mode);
            s.bindText(5, codes.join(QLatin1Char(' ')));
            s.bindNull(6);
            s.bindNull(7);
        } else {
            s.bindNull(4);
            s.bindNull(5);
            s.bindInt(6, reading.caveNumber);
            s.bindInt(7, reading.caveAnswer);
        }
    };
    bindReading(insert);
    if (reading.question)
        insert.bindText(8, *reading.question);
    else
        insert.bindNull(8);
    if (handColumn_) insert.bindInt(9, reading.byHand ? 1 : 0);
    if (followUpColumns_) {
        insert.bindInt(10, reading.byCode ? 1 : 0);
        insert.bindText(11, reading.placement);
    }
    if (!change(insert)) return 0;
    if (sqlite3_changes(db_.get()) == 1) return sqlite3_last_insert_rowid(db_.get());
    // Written by an earlier start: the entry it became.
    sqlite::Statement find =
        prepare((QByteArray("select id from entries where ") + same + " order by id").constData());
    bindReading(find);
    if (find.step() != SQLITE_ROW) return 0;
    if (alreadyThere) *alreadyThere = true;
    return find.int64At(0);
}

bool Journal::setQuestion(qint64 id, const QString& question)
{
    if (!updateQuestion_) return false;
    updateQuestion_.bindText(1, question);
    updateQuestion_.bindInt(2, id);
    return change(updateQuestion_) && sqlite3_changes(db_.get()) == 1;
}

bool Journal::setNote(qint64 id, const QString& note)
{
    if (!updateNote_) return false;
    updateNote_.bindText(1, note);
    updateNote_.bindInt(2, id);
    return change(updateNote_) && sqlite3_changes(db_.get()) == 1;
}

bool Journal::setAnalysedHouse(qint64 id, int house)
{
    if (!updateHouse_) {
        lastError_ = QStringLiteral("the journal has no place for the analysed house");
        return false;
    }
    updateHouse_.bindInt(1, house);
    updateHouse_.bindInt(2, id);
    return change(updateHouse_) && sqlite3_changes(db_.get()) == 1;
}

bool Journal::setOutcome(qint64 id, JournalEntry::Outcome outcome, const QDate& date)
{
    if (!updateOutcome_) {
        lastError_ = QStringLiteral("the journal has no place for outcomes");
        return false;
    }
    updateOutcome_.bindInt(1, int(outcome));
    if (outcome == JournalEntry::Outcome::None || !date.isValid())
        updateOutcome_.bindNull(2);
    else
        updateOutcome_.bindText(2, date.toString(Qt::ISODate));
    updateOutcome_.bindInt(3, id);
    return change(updateOutcome_) && sqlite3_changes(db_.get()) == 1;
}

bool Journal::remove(qint64 id)
{
    if (!delete_) return false;
    delete_.bindInt(1, id);
    return change(delete_) && sqlite3_changes(db_.get()) == 1;
}

QList<JournalEntry> Journal::list() const
{
    QList<JournalEntry> entries;
    const QByteArray sql = columns() + " from entries order by created desc, id desc";
    sqlite::Statement stmt = prepare(sql.constData());
    if (!stmt) return entries;
    entries.reserve(count());
    while (stmt.step() == SQLITE_ROW)
        entries.append(readEntry(stmt));
    return entries;
}

QList<qint64> Journal::ids() const
{
    QList<qint64> ids;
    // Read off the index on the time alone, not the rows.
    sqlite::Statement stmt = prepare("select id from entries order by created desc, id desc");
    if (!stmt) return ids;
    ids.reserve(count());
    while (stmt.step() == SQLITE_ROW)
        ids.append(stmt.int64At(0));
    return ids;
}

QList<JournalEntry> Journal::entries(const QList<qint64>& ids) const
{
    QList<JournalEntry> found(ids.size());
    // A statement for every 64 ids, the last one padded with an id no entry has.
    constexpr int kChunk = 64;
    QByteArray sql = columns() + " from entries where id in (?";
    for (int i = 1; i < kChunk; ++i)
        sql += ", ?";
    sql += ')';
    sqlite::Statement stmt = prepare(sql.constData());
    if (!stmt) return found;
    QHash<qint64, qsizetype> place;
    place.reserve(std::min<qsizetype>(ids.size(), kChunk));
    for (qsizetype start = 0; start < ids.size(); start += kChunk) {
        place.clear();
        for (int i = 0; i < kChunk; ++i) {
            const qsizetype at = start + i;
            stmt.bindInt(i + 1, at < ids.size() ? ids[at] : 0);
            if (at < ids.size()) place.insert(ids[at], at);
        }
        while (stmt.step() == SQLITE_ROW) {
            JournalEntry e = readEntry(stmt);
            if (const auto at = place.constFind(e.id); at != place.cend())
                found[*at] = std::move(e);
        }
        stmt.reset();
    }
    return found;
}

std::optional<JournalEntry> Journal::entry(qint64 id) const
{
    const QByteArray sql = columns() + ", note from entries where id = ?";
    sqlite::Statement stmt = prepare(sql.constData());
    if (!stmt) return std::nullopt;
    stmt.bindInt(1, id);
    std::optional<JournalEntry> found;
    if (stmt.step() == SQLITE_ROW) {
        found = readEntry(stmt);
        found->note = stmt.textAt(15);
    }
    return found;
}

QByteArray Journal::columns() const
{
    return QByteArray(kColumns) + (houseColumn_ ? "analysed_house" : "null") +
           (handColumn_ ? ", by_hand" : ", 0") +
           (followUpColumns_ ? ", by_code, outcome, outcome_date, placement"
                             : ", 0, 0, null, 'program'");
}

const std::vector<journalfilter::Row>& Journal::filterRows() const
{
    // Another program's change shows in the data version, this journal's own in its count.
    int rc = SQLITE_OK;
    const qint64 version = scalar(db_.get(), "pragma data_version", &rc);
    if (rc == SQLITE_OK && version == filterRowsVersion_ && changes_ == filterRowsChanges_)
        return filterRows_;
    filterRows_.clear();
    // The table as it lies (no index to follow), sorted here: the quickest way through it.
    sqlite::Statement stmt = prepare(
        followUpColumns_ ? "select id, created, kind, mode, by_hand, by_code, cave_number, codes "
                           "from entries"
        : handColumn_    ? "select id, created, kind, mode, by_hand, 0, cave_number, codes from "
                           "entries"
                         : "select id, created, kind, mode, 0, 0, cave_number, codes from entries");
    if (!stmt) return filterRows_;
    filterRows_.reserve(std::size_t(count()));
    while (stmt.step() == SQLITE_ROW) {
        journalfilter::Row row;
        row.id = stmt.int64At(0);
        row.created = stmt.int64At(1);
        row.cave = stmt.intAt(2) == 1;
        row.mode = qint8(row.cave ? -1 : stmt.intAt(3));
        row.byHand = stmt.intAt(4) != 0;
        row.byCode = stmt.intAt(5) != 0;
        row.caveNumber = qint8(stmt.intAt(6));
        if (!row.cave) {
            // Fifteen four-digit codes, one blank apart.
            const QString codes = stmt.textAt(7);
            for (int h = 0; h < 15 && 5 * h + 4 <= codes.size(); ++h) {
                int code = 0;
                for (int i = 0; i < 4; ++i)
                    code = code * 10 + codes[5 * h + i].digitValue();
                row.codes[h] = FigureCode(code);
            }
        }
        filterRows_.push_back(row);
    }
    std::sort(filterRows_.begin(), filterRows_.end(), [](const auto& a, const auto& b) {
        return a.created != b.created ? a.created > b.created : a.id > b.id;
    });
    filterRowsVersion_ = version;
    filterRowsChanges_ = changes_;
    return filterRows_;
}

QList<qint64> Journal::ids(const JournalFilter& filter) const
{
    if (filter.isEmpty()) return ids();
    QList<qint64> found;
    // The search goes through the texts in the file; the other filters through the rows here.
    QSet<qint64> texts;
    if (!filter.text.isEmpty()) {
        sqlite::Statement stmt = prepare(
            "select id from entries where question like ?1 escape '\\' or note like ?1 "
            "escape '\\'");
        if (!stmt) return found;
        stmt.bindText(1, journalfilter::likePattern(filter.text));
        while (stmt.step() == SQLITE_ROW)
            texts.insert(stmt.int64At(0));
        if (texts.isEmpty()) return found;
    }
    const journalfilter::Prepared prepared = journalfilter::prepare(filter);
    for (const journalfilter::Row& row : filterRows())
        if ((filter.text.isEmpty() || texts.contains(row.id)) &&
            journalfilter::matches(prepared, row))
            found.append(row.id);
    return found;
}

QList<JournalEntry> Journal::entries(const JournalFilter& filter) const
{
    QList<JournalEntry> found;
    QVariantList values;
    const QByteArray sql = columns() + ", note from entries where " +
                           journalfilter::where(filter, followUpColumns_, &values) +
                           " order by created desc, id desc";
    sqlite::Statement stmt = prepare(sql.constData());
    if (!stmt) return found;
    for (int i = 0; i < values.size(); ++i)
        stmt.bind(i + 1, values[i]);
    while (stmt.step() == SQLITE_ROW) {
        found.append(readEntry(stmt));
        found.last().note = stmt.textAt(15);
    }
    return found;
}

int Journal::count() const
{
    int rc = SQLITE_OK;
    return int(scalar(db_.get(), "select count(*) from entries", &rc));
}

} // namespace orvinel
