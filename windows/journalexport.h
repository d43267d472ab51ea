// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal.h"

#include <QList>
#include <QString>

class QWidget;

namespace orvinel
{

class ReadingDatabase;
class Settings;

class UserDialogs;

// The journal's filtered entries written out: a CSV table, or one PDF with the report of each
// entry, its note and outcome under its question. Both saved as every file is: a failure leaves
// an existing file as it was.
namespace journalexport
{

// Empty on success, else why the file was not written.
QString writeCsv(const QString& path, const QList<JournalEntry>& entries, const QString& language);
// The reports read their texts from db and take their headings and face from the settings.
QString writePdf(const QString& path, const QList<JournalEntry>& entries, const QString& language,
                 const ReadingDatabase* db, const Settings& settings);

// Asks for the file (and before replacing one), writes it and tells a failure.
void askAndWriteCsv(QWidget* parent, UserDialogs& dialogs, const QList<JournalEntry>& entries,
                    const QString& language);
void askAndWritePdf(QWidget* parent, UserDialogs& dialogs, const QList<JournalEntry>& entries,
                    const QString& language, const ReadingDatabase* db,
                    const Settings& settings);

} // namespace journalexport
} // namespace orvinel
