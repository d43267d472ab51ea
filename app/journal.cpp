#include "journal.h"

#include "sqlitecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
                            " note text not null default '');"
                            "create index entries_by_time on entries (created, id);";

const char* const kColumns =
    "select id, kind, created, language, mode, codes, cave_number, cave_answer, question";

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString errorOf(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// A statement that returns one integer (a pragma, a count); rc gives how it went.
qint64 scalar(sqlite3* db, const char* sql, int* rc)
{
    sqlite3_stmt* stmt = nullptr;
    *rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (*rc != SQLITE_OK) return 0;
    qint64 value = 0;
    *rc = sqlite3_step(stmt);
    if (*rc == SQLITE_ROW) {
        value = sqlite3_column_int64(stmt, 0);
        *rc = SQLITE_OK;
    } else if (*rc == SQLITE_DONE) {
        *rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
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
        *reason = errorOf(db);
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
Attempt attempt(const QString& path, sqlite3** out, QString* reason, bool* readOnly)
{
    *out = nullptr;
    *readOnly = markedReadOnly(path);
    if (*readOnly) {
        // Only read: no rights changed, no schema, no log.
        sqlite3* db = nullptr;
        const QByteArray name = QFile::encodeName(path);
        if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            *reason = errorOf(db);
            sqlite3_close_v2(db);
            return Attempt::Failed;
        }
        sqlite3_busy_timeout(db, Journal::kBusyTimeoutMs);
        qint64 tables = 0;
        const Attempt seen =
            QFileInfo(path).size() > 0 ? examine(db, reason, &tables) : Attempt::Opened;
        if (seen != Attempt::Opened) {
            sqlite3_close_v2(db);
            return seen;
        }
        *out = db;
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
        sqlite3* look = nullptr;
        if (sqlite3_open_v2(name.constData(), &look, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(look, Journal::kBusyTimeoutMs);
            const Attempt seen = examine(look, reason, &tables);
            sqlite3_close_v2(look);
            if (seen == Attempt::Damaged || seen == Attempt::Busy) return seen;
            // Failed: a journal whose log is gone cannot be read without writing; the
            // connection below looks at it (there is no log it could copy).
            checked = seen == Attempt::Opened;
        } else {
            sqlite3_close_v2(look);
        }
    }

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        *reason = db ? errorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        // A file that cannot even be opened (a folder in its place, no rights) is not set aside.
        return Attempt::Failed;
    }
    sqlite3_busy_timeout(db, Journal::kBusyTimeoutMs);
    auto fail = [&](Attempt how) {
        sqlite3_close_v2(db);
        return how;
    };
    if (!checked) {
        const Attempt seen = examine(db, reason, &tables);
        if (seen != Attempt::Opened) return fail(seen);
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
            return fail(sqlitecheck::isBusy(rc) ? Attempt::Busy : Attempt::Failed);
        }
    }

    // A write-ahead log makes a change cost a write to the log, not a sync of the whole file;
    // with "normal" syncing a crash of the program loses nothing, a power cut at most the last
    // change.
    sqlite3_exec(db, "pragma journal_mode = wal; pragma synchronous = normal", nullptr, nullptr,
                 nullptr);
    *out = db;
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

QString textOf(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

JournalEntry readEntry(sqlite3_stmt* stmt)
{
    JournalEntry e;
    e.id = sqlite3_column_int64(stmt, 0);
    e.kind =
        sqlite3_column_int(stmt, 1) == 1 ? JournalEntry::Kind::Cave : JournalEntry::Kind::Chart;
    e.when = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(stmt, 2));
    e.language = textOf(stmt, 3);
    e.mode = sqlite3_column_int(stmt, 4);
    const QString codes = textOf(stmt, 5);
    const auto parts = QStringView(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int h = 0; h < 15 && h < parts.size(); ++h)
        e.codes[h] = FigureCode(parts[h].toInt());
    e.caveNumber = sqlite3_column_int(stmt, 6);
    e.caveAnswer = sqlite3_column_int(stmt, 7);
    if (sqlite3_column_type(stmt, 8) != SQLITE_NULL) e.question = textOf(stmt, 8);
    return e;
}

void bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

} // namespace

FigureCode JournalEntry::figure() const
{
    return kind == Kind::Cave ? FigureTable::byCaveNumber(caveNumber) : codes[14];
}

Journal::Opened Journal::open(const QString& path)
{
    Opened result;
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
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
    if (first == Attempt::Opened) result.journal.reset(new Journal(db, path, readOnly));
    return result;
}

Journal::Journal(sqlite3* db, QString path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path_).constData(), &info) == 0) {
        device_ = info.st_dev;
        inode_ = info.st_ino;
    }
    begin_ = prepare("begin immediate");
    commit_ = prepare("commit");
    rollback_ = prepare("rollback");
    insertChart_ = prepare("insert into entries (created, kind, language, mode, codes) "
                           "values (?, 0, ?, ?, ?)");
    insertCave_ = prepare("insert into entries (created, kind, language, cave_number, "
                          "cave_answer) values (?, 1, ?, ?, ?)");
    updateQuestion_ = prepare("update entries set question = ? where id = ?");
    updateNote_ = prepare("update entries set note = ? where id = ?");
    delete_ = prepare("delete from entries where id = ?");
}

Journal::~Journal()
{
    for (sqlite3_stmt* stmt : {begin_, commit_, rollback_, insertChart_, insertCave_,
                               updateQuestion_, updateNote_, delete_})
        sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
}

bool Journal::stillAtPath() const
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path_).constData(), &info) == 0 && info.st_dev == device_ &&
           info.st_ino == inode_;
}

void Journal::setBusyTimeout(int ms)
{
    sqlite3_busy_timeout(db_, ms);
}

sqlite3_stmt* Journal::prepare(const char* sql) const
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    return stmt;
}

bool Journal::change(sqlite3_stmt* stmt)
{
    auto run = [](sqlite3_stmt* s) {
        if (!s) return SQLITE_MISUSE;
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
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
            lastError_ = errorOf(db_);
            run(rollback_);
        }
    } else {
        lastError_ = errorOf(db_);
    }
    if (stmt) sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) lastFailureBusy_ = sqlitecheck::isBusy(rc);
    if (rc == SQLITE_DONE) ++changes_;
    return rc == SQLITE_DONE;
}

qint64 Journal::recordChart(const QDateTime& when, const QString& language, int mode,
                            const std::array<FigureCode, 15>& codes)
{
    if (!insertChart_) return 0;
    QString list;
    list.reserve(15 * 5);
    for (FigureCode code : codes) {
        if (!list.isEmpty()) list += QLatin1Char(' ');
        list += QString::number(code);
    }
    sqlite3_bind_int64(insertChart_, 1, when.toMSecsSinceEpoch());
    bindText(insertChart_, 2, language);
    sqlite3_bind_int(insertChart_, 3, mode);
    bindText(insertChart_, 4, list);
    return change(insertChart_) ? sqlite3_last_insert_rowid(db_) : 0;
}

qint64 Journal::recordCave(const QDateTime& when, const QString& language, int caveNumber,
                           int caveAnswer)
{
    if (!insertCave_) return 0;
    sqlite3_bind_int64(insertCave_, 1, when.toMSecsSinceEpoch());
    bindText(insertCave_, 2, language);
    sqlite3_bind_int(insertCave_, 3, caveNumber);
    sqlite3_bind_int(insertCave_, 4, caveAnswer);
    return change(insertCave_) ? sqlite3_last_insert_rowid(db_) : 0;
}

bool Journal::setQuestion(qint64 id, const QString& question)
{
    if (!updateQuestion_) return false;
    bindText(updateQuestion_, 1, question);
    sqlite3_bind_int64(updateQuestion_, 2, id);
    return change(updateQuestion_) && sqlite3_changes(db_) == 1;
}

bool Journal::setNote(qint64 id, const QString& note)
{
    if (!updateNote_) return false;
    bindText(updateNote_, 1, note);
    sqlite3_bind_int64(updateNote_, 2, id);
    return change(updateNote_) && sqlite3_changes(db_) == 1;
}

bool Journal::remove(qint64 id)
{
    if (!delete_) return false;
    sqlite3_bind_int64(delete_, 1, id);
    return change(delete_) && sqlite3_changes(db_) == 1;
}

QList<JournalEntry> Journal::list() const
{
    QList<JournalEntry> entries;
    const QByteArray sql = QByteArray(kColumns) + " from entries order by created desc, id desc";
    sqlite3_stmt* stmt = prepare(sql.constData());
    if (!stmt) return entries;
    entries.reserve(count());
    while (sqlite3_step(stmt) == SQLITE_ROW)
        entries.append(readEntry(stmt));
    sqlite3_finalize(stmt);
    return entries;
}

std::optional<JournalEntry> Journal::entry(qint64 id) const
{
    const QByteArray sql = QByteArray(kColumns) + ", note from entries where id = ?";
    sqlite3_stmt* stmt = prepare(sql.constData());
    if (!stmt) return std::nullopt;
    sqlite3_bind_int64(stmt, 1, id);
    std::optional<JournalEntry> found;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        found = readEntry(stmt);
        found->note = textOf(stmt, 9);
    }
    sqlite3_finalize(stmt);
    return found;
}

int Journal::count() const
{
    int rc = SQLITE_OK;
    return int(scalar(db_, "select count(*) from entries", &rc));
}

qint64 Journal::version() const
{
    int rc = SQLITE_OK;
    // data_version moves with the commits of other connections, the counter with our own.
    return (scalar(db_, "pragma data_version", &rc) << 32) + changes_;
}

} // namespace orvinel
