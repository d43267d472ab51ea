#include "savefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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

QString cannotReplace(const QString& path)
{
    // A new file renamed over a device or a pipe would take its place instead of writing to it.
    const QFileInfo target(path);
    if (!target.exists() || target.isFile()) return {};
    return target.isDir() ? qt_error_string(EISDIR) : QStringLiteral("Not an ordinary file");
}

QString saveFile(const QString& path, const QByteArray& data)
{
    if (const QString refused = cannotReplace(path); !refused.isEmpty()) return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!writeAll(file, data)) return file.errorString();
    errno = 0;
    if (file.commit()) return {};
    // A commit that fails in closing or syncing the file clears the device's error; the
    // system's own word is still in errno.
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return errno ? qt_error_string(errno) : file.errorString();
}

} // namespace orvinel
