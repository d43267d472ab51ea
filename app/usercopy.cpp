#include "usercopy.h"

#include "readingdatabase.h"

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
    return QDir(folder()).filePath(QFileInfo(installedPath).fileName());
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

QString resolve(const QString& installedPath, const QByteArray& key)
{
    const QString copyPath = pathFor(installedPath);
    if (!QFileInfo::exists(copyPath) || !QFileInfo::exists(installedPath)) return installedPath;
    if (recordedSource(copyPath) == sourceOf(installedPath)) return copyPath;
    QHash<qlonglong, QString> edits;
    {
        auto copy = ReadingDatabase::open(copyPath, key);
        if (!copy) return installedPath; // a damaged copy: the installed texts still work
        edits = editedDescriptions(*copy);
    }
    // The installed file changed: its texts, with the user's descriptions.
    return writeCopy(installedPath, copyPath, key, edits, nullptr) ? copyPath : installedPath;
}

QString make(const QString& installedPath, const QByteArray& key, QString* reason)
{
    const QString copyPath = pathFor(installedPath);
    if (!writable(QFileInfo(copyPath).absolutePath())) {
        if (reason) *reason = QStringLiteral("%1 cannot be written").arg(folder());
        return {};
    }
    return writeCopy(installedPath, copyPath, key, {}, reason) ? copyPath : QString();
}

ReadingDatabase* writableReadingDatabase(QString* reason)
{
    ReadingDatabase* current = readingDatabase();
    if (!current) return nullptr;
    const QString path = current->path();
    if (writable(path) && writable(QFileInfo(path).absolutePath())) return current;
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(pathFor(path)).absoluteFilePath())
        return current; // already the user's copy
    const QByteArray key = ReadingDatabase::configuredKey();
    const QString copyPath = make(path, key, reason);
    if (copyPath.isEmpty()) return nullptr;
    auto copy = ReadingDatabase::open(copyPath, key, reason);
    if (!copy) return nullptr;
    setReadingDatabase(std::move(copy));
    return readingDatabase();
}

} // namespace orvinel::usercopy
