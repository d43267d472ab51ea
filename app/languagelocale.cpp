#include "languagelocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace orvinel
{

namespace
{
std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

bool installQtTranslations(const QString& languageCode)
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    QString locale;
    if (languageCode == QLatin1String("hrv")) locale = QStringLiteral("hr");
    if (languageCode == QLatin1String("germ")) locale = QStringLiteral("de");
    if (locale.isEmpty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

QString shortDate(const QString& languageCode, const QDate& date)
{
    if (languageCode == QLatin1String("hrv")) return date.toString(QStringLiteral("d. M. yyyy."));
    if (languageCode == QLatin1String("germ")) return date.toString(QStringLiteral("dd.MM.yyyy"));
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace orvinel
