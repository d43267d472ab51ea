// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordset.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

struct sqlite3;

namespace orvinel
{

// The key the build writes the reading databases with (ORVINEL_DB_KEY in CMakeLists.txt).
inline constexpr const char* kDefaultDatabaseKey = ORVINEL_DB_KEY;

// One encrypted file of interpretation texts (SQLCipher).
class ReadingDatabase
{
public:
    ~ReadingDatabase();

    // How long every statement waits for another program's lock on the file (a second Orvinel
    // saving a description, say) before it gives up.
    static constexpr int kDefaultBusyTimeoutMs = 5000;
    void setBusyTimeout(int ms);

    // "geom.db", "germ.db", "engl.db"; empty for any other code.
    static QString fileNameFor(const QString& languageCode);
    // The folder and the name with exactly one separator between them.
    static QString pathIn(const QString& folder, const QString& fileName);
    // The key from the settings, or the built-in default when none is stored.
    static QByteArray configuredKey();

    // Why a file could not be used, for a message in the user's language (the reason string
    // holds the details).
    enum class Problem {
        None,
        Missing,    // no such file
        NotAFile,   // a folder, a pipe or a device in its place
        Damaged,    // damaged, not a reading database, or written with another key
        Locked,     // another program held it for longer than the wait
        Unreadable, // no rights, a failing disk
    };

    // Opens an existing file, waiting a few seconds for another program's lock; a missing,
    // damaged (the integrity check included) or wrongly keyed file fails with a reason, and
    // busy tells a file that stayed locked from a damaged one.
    static std::unique_ptr<ReadingDatabase> open(const QString& path, const QByteArray& key,
                                                 QString* reason = nullptr, bool* busy = nullptr,
                                                 Problem* problem = nullptr,
                                                 int busyTimeoutMs = kDefaultBusyTimeoutMs);
    // Creates or overwrites nothing: opens read-write and creates the file if absent (the tools).
    static std::unique_ptr<ReadingDatabase> create(const QString& path, const QByteArray& key,
                                                   QString* reason = nullptr);

    // The language's file, else the Croatian one; a language file that stays locked by another
    // program fails instead of falling back. On failure: null, with the file that failed last
    // and why. When the Croatian file stands in for the language's, failedFile, reason and
    // problem say which file could not be used and why; otherwise failedFile stays empty.
    // locate maps an installed file to the file to open (the user's copy of it, say).
    static std::unique_ptr<ReadingDatabase>
    openForLanguage(const QString& folder, const QString& languageCode, const QByteArray& key,
                    QString* failedFile, QString* reason,
                    const std::function<QString(const QString&)>& locate = {},
                    Problem* problem = nullptr, int busyTimeoutMs = kDefaultBusyTimeoutMs);

    const QString& path() const { return path_; }
    bool execute(const QString& sql, QString* reason = nullptr);
    // One statement with its values bound in order (texts, integers or null).
    bool execute(const QString& sql, const QVariantList& values, QString* reason = nullptr);

    // A query's rows, or for a bare table name all its rows in key order. A failing query
    // gives an empty, closed recordset.
    Recordset query(const QString& sqlOrTable, QString* reason = nullptr) const;

    std::shared_ptr<sqlite3> connection() const { return db_; }
    // Rows read elsewhere write from now on into this database (one with the same tables).
    void adopt(Recordset& rows) const { rows.db_ = db_; }

private:
    ReadingDatabase(std::shared_ptr<sqlite3> db, QString path);
    static std::unique_ptr<ReadingDatabase> openWith(const QString& path, const QByteArray& key,
                                                     int flags, bool verify, QString* reason,
                                                     bool* busy, Problem* problem,
                                                     int busyTimeoutMs);
    std::shared_ptr<sqlite3> db_;
    QString path_;
};

} // namespace orvinel
