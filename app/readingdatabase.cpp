// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingdatabase.h"

#include "language.h"
#include "settingsstore.h"
#include "sqlitecheck.h"
#include "sqlitehandles.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

namespace orvinel
{

namespace
{

const char* const kRequiredTables[] = {"geomancija", "posao", "afirmacije", "zmaj"};

bool isBareName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(text).hasMatch();
}

bool tableExists(sqlite3* db, const QString& table)
{
    sqlite::Statement find(db, "select 1 from sqlite_master where type='table' and name=?");
    if (!find) return false;
    find.bindText(1, table);
    return find.step() == SQLITE_ROW;
}

QString primaryKeyOf(sqlite3* db, const QString& table)
{
    const QByteArray sql = "pragma table_info(\"" + table.toUtf8() + "\")";
    sqlite::Statement info(db, sql.constData());
    if (!info) return {};
    QString key;
    while (info.step() == SQLITE_ROW)
        if (info.intAt(5) == 1) key = info.textAt(1);
    return key;
}

} // namespace

ReadingDatabase::ReadingDatabase(std::shared_ptr<sqlite3> db, QString path)
    : db_(std::move(db)), path_(std::move(path))
{
}

ReadingDatabase::~ReadingDatabase() = default;

void ReadingDatabase::setBusyTimeout(int ms)
{
    sqlite3_busy_timeout(db_.get(), ms);
}

QString ReadingDatabase::fileNameFor(const QString& languageCode)
{
    const LanguageTable<const char*> files{"geom.db", "germ.db", "engl.db"};
    const char* const* file = files.select(languageCode);
    return file ? QString::fromLatin1(*file) : QString();
}

QString ReadingDatabase::pathIn(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

QByteArray ReadingDatabase::configuredKey()
{
    const QString stored = SettingsStore::read(QStringLiteral("kljuc"));
    return stored.isEmpty() ? QByteArray(kDefaultDatabaseKey) : stored.toUtf8();
}

std::unique_ptr<ReadingDatabase> ReadingDatabase::openWith(const QString& path,
                                                           const QByteArray& key, int flags,
                                                           bool verify, QString* reason, bool* busy,
                                                           Problem* problem, int busyTimeoutMs)
{
    if (busy) *busy = false;
    auto failed = [reason, problem](Problem why, const QString& detail) {
        if (reason) *reason = detail;
        if (problem) *problem = why;
        return nullptr;
    };
    // What fails at the first read is damage only when the file says so of itself.
    auto readFailure = [](int rc) {
        if (sqlitecheck::isBusy(rc)) return Problem::Locked;
        const int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Problem::Damaged
                                                                     : Problem::Unreadable;
    };
    if (problem) *problem = Problem::None;
    const QFileInfo info(path);
    if (!info.exists() && !(flags & SQLITE_OPEN_CREATE))
        return failed(Problem::Missing, QStringLiteral("no such file"));
    // A pipe would be taken for an empty database, or wait for a writer.
    if (info.exists() && !info.isFile())
        return failed(Problem::NotAFile, QStringLiteral("not a file"));
    sqlite::Connection opened;
    const int rc = sqlite::open(QFile::encodeName(path), flags, &opened);
    if (rc != SQLITE_OK) return failed(Problem::Unreadable, sqlite::errorText(opened.get(), rc));
    std::shared_ptr<sqlite3> db(std::move(opened));
    sqlite3* raw = db.get();
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    sqlite3_key(raw, key.constData(), key.size());
    // A wrong key or a damaged first page shows at the first read; a file that another program
    // still holds after the wait is in use, not damaged.
    const int first =
        sqlite3_exec(raw, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (first != SQLITE_OK) {
        if (busy) *busy = sqlitecheck::isBusy(first);
        return failed(readFailure(first), sqlite::errorText(raw));
    }
    if (verify) {
        for (const char* table : kRequiredTables) {
            if (!tableExists(raw, QString::fromLatin1(table)))
                return failed(Problem::Damaged,
                              QStringLiteral("the table %1 is missing").arg(QLatin1String(table)));
        }
        QString why;
        const int check = sqlitecheck::quickCheck(raw, &why);
        if (check != SQLITE_OK) {
            if (busy) *busy = sqlitecheck::isBusy(check);
            return failed(readFailure(check), why);
        }
    }
    return std::unique_ptr<ReadingDatabase>(new ReadingDatabase(std::move(db), path));
}

std::unique_ptr<ReadingDatabase> ReadingDatabase::open(const QString& path, const QByteArray& key,
                                                       QString* reason, bool* busy,
                                                       Problem* problem, int busyTimeoutMs)
{
    return openWith(path, key, SQLITE_OPEN_READWRITE, true, reason, busy, problem,
                    busyTimeoutMs);
}

std::unique_ptr<ReadingDatabase> ReadingDatabase::create(const QString& path, const QByteArray& key,
                                                         QString* reason)
{
    return openWith(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false, reason, nullptr,
                    nullptr, kDefaultBusyTimeoutMs);
}

std::unique_ptr<ReadingDatabase> ReadingDatabase::openForLanguage(
    const QString& folder, const QString& languageCode, const QByteArray& key, QString* failedFile,
    QString* reason, const std::function<QString(const QString&)>& locate, Problem* problem,
    int busyTimeoutMs)
{
    auto located = [&locate](const QString& path) { return locate ? locate(path) : path; };
    if (failedFile) failedFile->clear();
    if (problem) *problem = Problem::None;
    const QString installed = pathIn(folder, fileNameFor(languageCode));
    const QString own = located(installed);
    bool busy = false;
    QString why;
    Problem whyKind = Problem::None;
    if (auto db = open(own, key, &why, &busy, &whyKind, busyTimeoutMs)) return db;
    auto setFailure = [&](const QString& file) {
        if (failedFile) *failedFile = file;
        if (reason) *reason = why;
        if (problem) *problem = whyKind;
    };
    if (busy) {
        // Falling back would hide the language's texts behind the Croatian ones for no fault
        // of the file.
        setFailure(own);
        return nullptr;
    }
    QString unusable = own; // the language's file that failed, told when the Croatian stands in
    // A copy of the user's that fails still leaves the installed texts of the language.
    if (own != installed) {
        if (auto db = open(installed, key, &why, nullptr, &whyKind, busyTimeoutMs)) return db;
        unusable = installed;
    }
    const QString fallback = located(pathIn(folder, QStringLiteral("geom.db")));
    if (fallback == unusable) {
        // The language is Croatian (or has no file of its own): nothing else to try.
        setFailure(fallback);
        return nullptr;
    }
    const QString unusableWhy = why;
    const Problem unusableKind = whyKind;
    auto db = open(fallback, key, &why, nullptr, &whyKind, busyTimeoutMs);
    if (!db) {
        setFailure(fallback);
        return nullptr;
    }
    if (!fileNameFor(languageCode).isEmpty() &&
        fileNameFor(languageCode) != QLatin1String("geom.db")) {
        why = unusableWhy;
        whyKind = unusableKind;
        setFailure(unusable);
    }
    return db;
}

bool ReadingDatabase::execute(const QString& sql, QString* reason)
{
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (reason) *reason = QString::fromUtf8(message ? message : "failed");
    sqlite3_free(message);
    return false;
}

bool ReadingDatabase::execute(const QString& sql, const QVariantList& values, QString* reason)
{
    sqlite::Statement stmt(db_.get(), sql.toUtf8().constData());
    if (!stmt) {
        if (reason) *reason = sqlite::errorText(db_.get());
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        stmt.bind(i + 1, values[i]);
    const int rc = stmt.step();
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    if (reason) *reason = sqlite::errorText(db_.get());
    return false;
}

Recordset ReadingDatabase::query(const QString& sqlOrTable, QString* reason) const
{
    Recordset set;
    QString sql = sqlOrTable;
    if (isBareName(sqlOrTable.trimmed())) {
        // A table name opens the whole table, in the order of its key.
        if (!tableExists(db_.get(), sqlOrTable.trimmed())) {
            if (reason) *reason = QStringLiteral("no such table: %1").arg(sqlOrTable.trimmed());
            return set;
        }
        sql = QStringLiteral("select * from \"%1\" order by rowid").arg(sqlOrTable.trimmed());
    }
    sqlite::Statement stmt(db_.get(), sql.toUtf8().constData());
    if (!stmt) {
        if (reason) *reason = sqlite::errorText(db_.get());
        return set;
    }
    const int columns = stmt.columnCount();
    QString table;
    bool oneTable = columns > 0;
    for (int c = 0; c < columns; ++c) {
        set.columns_ << stmt.columnName(c);
        const QString t = stmt.columnTable(c);
        if (t.isEmpty() || (c > 0 && t != table)) oneTable = false;
        table = t;
    }
    int rc;
    while ((rc = stmt.step()) == SQLITE_ROW) {
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = stmt.valueAt(c);
        set.rows_.append(row);
    }
    if (rc != SQLITE_DONE) {
        if (reason) *reason = sqlite::errorText(db_.get());
        return Recordset();
    }
    if (oneTable) {
        set.table_ = table;
        const QString key = primaryKeyOf(db_.get(), table);
        if (set.columns_.contains(key)) set.keyColumn_ = key;
    }
    set.db_ = db_;
    set.open_ = true;
    set.position_ = set.rows_.isEmpty() ? -1 : 0;
    return set;
}

} // namespace orvinel
