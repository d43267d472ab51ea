// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace orvinel
{

namespace
{
QString qualified(const QString& key)
{
    return QStringLiteral("Opcije/") + key;
}

QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("geomancija"),
                     QStringLiteral("geomancija"));
}

// The value of key in section [Opcije] exactly as the line in the file has it. QSettings
// reads an unquoted "ab,cd" as a list of two texts and drops the blanks around the comma,
// but a value typed by hand is meant as the one text it shows.
QString rawValue(const QString& fileName, const QString& key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(QLatin1String("[Opcije]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}
} // namespace

QString SettingsStore::read(const QString& key)
{
    const QSettings s = store();
    const QVariant value = s.value(qualified(key));
    if (value.typeId() == QMetaType::QStringList) return rawValue(s.fileName(), key);
    return value.toString();
}

void SettingsStore::write(const QString& key, const QString& value)
{
    // Writing the store means a synced file on disk; a value that is already there stays.
    if (read(key) == value && !value.isEmpty()) return;
    QSettings s = store();
    // Saving rewrites the whole file: a hand-written "ab,cd" that QSettings holds as a list
    // would come back as "ab, cd". Keep such values as the texts the user wrote.
    s.beginGroup(QStringLiteral("Opcije"));
    for (const QString& other : s.childKeys())
        if (s.value(other).typeId() == QMetaType::QStringList)
            s.setValue(other, rawValue(s.fileName(), other));
    s.endGroup();
    s.setValue(qualified(key), value);
    s.sync();
}

} // namespace orvinel
