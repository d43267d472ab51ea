// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What several test suites set up the same way.

#include "contentset.h"
#include "fedrandom.h"
#include "testfolder.h"
#include "readingdatabase.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <initializer_list>

namespace orvinel::testsupport
{

// A program folder and a settings store of the test's own.
inline void useTemporaryProgram(const QTemporaryDir& dir)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("config"));
    testProgramFolder() = dir.path();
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

// The draws that make the four mothers row by row: 1 for a row of one point, 2 for two.
inline void feedRows(std::initializer_list<int> rows)
{
    std::deque<double> draws;
    for (int r : rows)
        draws.push_back(r == 1 ? 0.1 : 0.9);
    fedRandom().feed(draws);
}

// The worked example: houses 1..15 hold 1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122, 1111,
// 2112, 2121, 1121, 2222, 1212, 1212.
inline void feedWorkedExample()
{
    feedRows({1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1});
}

} // namespace orvinel::testsupport
