#pragma once

// What several test suites set up the same way.

#include "contentset.h"
#include "geoman.h"
#include "readingdatabase.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace orvinel::testsupport
{

// A program folder and a settings store of the test's own.
inline void useTemporaryProgram(const QTemporaryDir& dir)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("config"));
    geoman::setProgramFolder(dir.path());
}

// A language's texts from data/ built into its database file in the folder by the program's
// own build tool; the path, or empty (with a test failure) when that fails.
inline QString buildDatabase(const QString& folder, const QString& language)
{
    content::ContentSet set = content::loadFolder(QFINDTESTDATA("../data/" + language));
    if (!set.errors.isEmpty()) {
        QTest::qFail(qPrintable(set.errors.join('\n')), __FILE__, __LINE__);
        return {};
    }
    const QString path = QDir(folder).filePath(ReadingDatabase::fileNameFor(language));
    QString reason;
    if (!content::writeDatabase(set, path, kDefaultDatabaseKey, &reason)) {
        QTest::qFail(qPrintable(reason), __FILE__, __LINE__);
        return {};
    }
    return path;
}

inline QString buildEnglishDatabase(const QString& folder)
{
    return buildDatabase(folder, QStringLiteral("engl"));
}

} // namespace orvinel::testsupport
