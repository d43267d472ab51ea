#pragma once

#include <QDate>
#include <QString>

namespace orvinel
{

// Qt's own dialogs and buttons (OK/Cancel, Yes/No, the file dialogs) in the program's language:
// loads Qt's translation for "hrv" or "germ" and drops the one of an earlier language. English
// and codes that match none use Qt's built-in English. False when the translation was wanted
// but could not be loaded.
bool installQtTranslations(const QString& languageCode);

// The date as the language writes it short: "12.12.2026", "12. 12. 2026."; the system's own
// short form for English and for codes that match none.
QString shortDate(const QString& languageCode, const QDate& date);

} // namespace orvinel
