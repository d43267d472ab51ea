// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Writes data to a file beside the target and moves it over the target only when every byte
// has reached the disk, so a failed save leaves an existing file byte for byte as it was.
// Empty on success, else the reason the system gave at the stage that failed ("No space left
// on device"). A symbolic link is followed: its target is what is replaced.
QString saveFile(const QString& path, const QByteArray& data);

// Why a file may not be replaced by a new one (a folder, a device or a pipe in its place, a
// file the user made read-only), or empty when it may. A link is judged by what it points to.
QString cannotReplace(const QString& path);

// Where a save to path really writes: the file a symbolic link points to (through every link
// in a chain), or path itself when it is no link.
QString linkTarget(const QString& path);

} // namespace orvinel
