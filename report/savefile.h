#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace orvinel
{

// Writes all of data. A write that stops short (a disk that fills up on the way) is not an
// error yet, and the device then says nothing about why; the next write fails and keeps the
// reason in the device's error string.
bool writeAll(QIODevice& device, const QByteArray& data);

// Writes data to a file beside the target and moves it over the target only when it is
// complete, so a failed save leaves an existing file whole. Empty on success, else the reason
// the system gave at the stage that failed ("No space left on device").
QString saveFile(const QString& path, const QByteArray& data);

// Why a file may not be replaced by a new one renamed over it (a folder, a device or a pipe in
// its place), or empty when it may.
QString cannotReplace(const QString& path);

} // namespace orvinel
