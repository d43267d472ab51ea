// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace orvinel
{

bool writeAll(QIODevice& device, const QByteArray& data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = device.write(data.constData() + written, data.size() - written);
        if (n <= 0) return false;
        written += n;
    }
    return true;
}

QString linkTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    // canonicalFilePath() is empty for a link to nothing; symLinkTarget() still names the file
    // the save would create.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString cannotReplace(const QString& path)
{
    // A new file renamed over a device or a pipe would take its place instead of writing to it.
    const QFileInfo target(linkTarget(path));
    if (!target.exists()) return {};
    if (target.isDir()) return qt_error_string(EISDIR);
    if (!target.isFile()) return QStringLiteral("Not an ordinary file");
    // A read-only file is the user's word that it stays as it is; replacing it through its
    // folder would go round that.
    // A file without any write bit is read-only even for the superuser, whom the system lets
    // write anything.
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!target.isWritable() || !(target.permissions() & anyWrite)) return qt_error_string(EACCES);
    return {};
}

QString saveFile(const QString& path, const QByteArray& data)
{
    if (const QString refused = cannotReplace(path); !refused.isEmpty()) return refused;
    QSaveFile file(linkTarget(path));
    // Unbuffered, so that a write the disk refuses fails here. Buffered, the last bytes would
    // only be written while committing, whose failed flush QSaveFile does not notice: it would
    // rename a short file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!writeAll(file, data)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    // Some file systems report a full disk or a failing device only when the data is synced;
    // QSaveFile ignores the result of its own sync.
    if (::fsync(file.handle()) != 0) {
        const QString why = qt_error_string(errno);
        file.cancelWriting();
        return why;
    }
    errno = 0;
    if (file.commit()) return {};
    // A commit that fails in closing or syncing the file clears the device's error; the
    // system's own word is still in errno.
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return errno ? qt_error_string(errno) : file.errorString();
}

} // namespace orvinel
