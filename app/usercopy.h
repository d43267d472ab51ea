// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace orvinel
{
class ReadingDatabase;
}

// The user's own copy of a reading database. An installed program never writes its own folder
// (and a build folder that cannot be written is treated alike), so the figure viewer's edits go
// to a copy in the user's data folder, made the first time an edit is written and used from
// then on. The installed files are never changed. Each program folder has copies of its own, so
// that a package and an install in the home folder do not take turns rewriting one. When the
// installed file changes (an upgrade), the copy is made anew from it at the next start and
// keeps the descriptions the user edited.
namespace orvinel::usercopy
{

// The user's data folder (created on demand).
QString folder();
// The user's documents folder, or the home folder where there is none yet.
QString documentsFolder();
// Where the user's copy of an installed file lives: in a folder named after the program folder
// it belongs to.
QString pathFor(const QString& installedPath);

// Whether the program can write this file or folder in place.
// A file or folder without any write bit counts as read-only, even for the superuser.
bool writable(const QString& path);

// Whether the program keeps its changes in this program folder itself: only a folder it runs
// from without being installed (a build folder), and only while that can be written.
bool writesInPlace(const QString& programFolder);

// The file to open for an installed database: the user's copy when there is one, refreshed
// first if the installed file changed since it was made; else the installed file. Copies made
// before each program folder had its own (one shared copy in the data folder) are taken over by
// installed folders, edits and all, and left where they are.
QString resolve(const QString& installedPath, const QByteArray& key);

// Makes the user's copy of an installed file (replacing none that exists); its path, or empty
// with the reason.
QString make(const QString& installedPath, const QByteArray& key, QString* reason);

// The program's reading database, made writable: when it is an installed file that cannot be
// written, the user's copy is made and becomes the program's database. Null with the reason
// when that fails.
ReadingDatabase* writableReadingDatabase(std::unique_ptr<ReadingDatabase>& database,
                                         QString* reason);

} // namespace orvinel::usercopy
