// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "usercopy.h"

#include "programfolder.h"
#include "readingdatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace orvinel::usercopy
{

namespace
{

// What identifies the installed file a copy was made from.
struct Source {
    qint64 size = -1;
    qint64 modified = -1;
    bool operator==(const Source&) const = default;
};

Source sourceOf(const QString& installedPath)
{
    const QFileInfo info(installedPath);
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The installed file a copy was made from is noted beside the copy, so that a start needs no
// second opening (and key derivation) of the copy to know whether it is still current.
QString sourceNotePath(const QString& copyPath)
{
    return copyPath + QStringLiteral(".source");
}

Source recordedSource(const QString& copyPath)
{
    QFile note(sourceNotePath(copyPath));
    if (!note.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> fields = note.readAll().trimmed().split(' ');
    if (fields.size() != 2) return {};
    return {fields[0].toLongLong(), fields[1].toLongLong()};
}

void recordSource(const QString& copyPath, const Source& source)
{
    QSaveFile note(sourceNotePath(copyPath));
    if (note.open(QIODevice::WriteOnly)) {
        note.write(QByteArray::number(source.size) + ' ' + QByteArray::number(source.modified));
        note.commit(); // without it the next start refreshes the copy once more, nothing worse
    }
}

// The descriptions the user changed: those that differ from the text the copy started with.
QHash<qlonglong, QString> editedDescriptions(const ReadingDatabase& copy)
{
    QHash<qlonglong, QString> edits;
    Recordset rows = copy.query(QStringLiteral(
        "select g.broj as broj, g.preglednik as preglednik from geomancija g join "
        "orvinel_original o on o.broj = g.broj where g.preglednik is not o.preglednik"));
    for (int i = 0; i < rows.rowCount(); ++i, rows.moveNext())
        edits.insert(rows.field(QStringLiteral("broj")).toLongLong(),
                     rows.text(QStringLiteral("preglednik")));
    return edits;
}

// Writes the copy beside its final place and renames it over that, so a failure never leaves
// a half copy where the program looks.
bool writeCopy(const QString& installedPath, const QString& copyPath, const QByteArray& key,
               const QHash<qlonglong, QString>& edits, QString* reason)
{
    QDir().mkpath(QFileInfo(copyPath).absolutePath());
    const QString temporary = copyPath + QStringLiteral(".new");
    QFile::remove(temporary);
    if (!QFile::copy(installedPath, temporary)) {
        if (reason) *reason = QStringLiteral("cannot copy %1 to %2").arg(installedPath, temporary);
        return false;
    }
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner);
    bool ok = false;
    {
        auto db = ReadingDatabase::open(temporary, key, reason);
        ok = db && db->execute(QStringLiteral("begin"), reason) &&
             db->execute(QStringLiteral("create table orvinel_original as select broj, "
                                        "preglednik from geomancija"),
                         reason);
        for (auto it = edits.begin(); ok && it != edits.end(); ++it)
            ok = db->execute(QStringLiteral("update geomancija set preglednik = ? where broj = ?"),
                             {it.value(), it.key()}, reason);
        ok = ok && db->execute(QStringLiteral("commit"), reason);
    }
    if (ok && std::rename(QFile::encodeName(temporary).constData(),
                          QFile::encodeName(copyPath).constData()) != 0) {
        if (reason) *reason = QStringLiteral("cannot replace %1").arg(copyPath);
        ok = false;
    }
    if (!ok) QFile::remove(temporary);
    if (ok) recordSource(copyPath, sourceOf(installedPath));
    return ok;
}

} // namespace

QString folder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(path);
    return path;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString pathFor(const QString& installedPath)
{
    // Readable, and unique through the hash: /usr/lib/orvinel gives usr-lib-orvinel-<hash>.
    const QFileInfo installed(installedPath);
    QString programFolder = installed.absoluteDir().canonicalPath();
    if (programFolder.isEmpty()) programFolder = installed.absolutePath();
    QString name;
    for (const QChar c : programFolder.mid(1).right(60))
        name += c.isLetterOrNumber() && c.unicode() < 128 ? c : QChar('-');
    const QByteArray hash =
        QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString installation = name + '-' + QString::fromLatin1(hash.left(12));
    return QDir(folder()).filePath(
        QStringLiteral("copies/%1/%2").arg(installation, installed.fileName()));
}

bool writable(const QString& path)
{
    // Without any write bit a file or folder counts as read-only even for the superuser, whom
    // the system lets write anything: an installation that made it so means it.
    const QFileInfo info(path);
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

bool writesInPlace(const QString& programFolder)
{
    return !startup::isInstalled(programFolder) && writable(programFolder);
}

QString resolve(const QString& installedPath, const QByteArray& key)
{
    if (!QFileInfo::exists(installedPath)) return installedPath;
    const QString copyPath = pathFor(installedPath);
    QString editedPath = copyPath;
    if (!QFileInfo::exists(copyPath)) {
        // The one copy all program folders shared once: an installed folder takes it over.
        editedPath = QDir(folder()).filePath(QFileInfo(installedPath).fileName());
        if (!startup::isInstalled(QFileInfo(installedPath).absolutePath()) ||
            !QFileInfo::exists(editedPath))
            return installedPath;
    } else if (recordedSource(copyPath) == sourceOf(installedPath)) {
        return copyPath;
    }
    QHash<qlonglong, QString> edits;
    {
        auto edited = ReadingDatabase::open(editedPath, key);
        if (!edited) return installedPath; // a damaged copy: the installed texts still work
        edits = editedDescriptions(*edited);
    }
    // The installed file changed: its texts, with the user's descriptions.
    return writeCopy(installedPath, copyPath, key, edits, nullptr) ? copyPath : installedPath;
}

QString make(const QString& installedPath, const QByteArray& key, QString* reason)
{
    const QString copyPath = pathFor(installedPath);
    const QString copies = QFileInfo(copyPath).absolutePath();
    if (!QDir().mkpath(copies) || !writable(copies)) {
        if (reason) *reason = QStringLiteral("%1 cannot be written").arg(copies);
        return {};
    }
    return writeCopy(installedPath, copyPath, key, {}, reason) ? copyPath : QString();
}

ReadingDatabase* writableReadingDatabase(std::unique_ptr<ReadingDatabase>& database,
                                         QString* reason)
{
    ReadingDatabase* current = database.get();
    if (!current) return nullptr;
    const QString path = current->path();
    const QString programFolder = QFileInfo(path).absolutePath();
    const QString copies = QDir(folder()).filePath(QStringLiteral("copies"));
    if (QFileInfo(programFolder).absolutePath() == copies) return current; // the user's copy
    if (writesInPlace(programFolder) && writable(path)) return current;
    const QByteArray key = ReadingDatabase::configuredKey();
    const QString copyPath = make(path, key, reason);
    if (copyPath.isEmpty()) return nullptr;
    auto copy = ReadingDatabase::open(copyPath, key, reason);
    if (!copy) return nullptr;
    database = std::move(copy);
    return database.get();
}

} // namespace orvinel::usercopy
