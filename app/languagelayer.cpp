// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagelayer.h"

#include "logging.h"
#include "sharedvalues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace orvinel
{

namespace
{

// The program's own translation of a language, loaded once from the resources.
QTranslator* programTranslation(Language language)
{
    static std::unique_ptr<QTranslator> loaded[3];
    static const char* const kFiles[3] = {":/i18n/orvinel_hr.qm", ":/i18n/orvinel_de.qm",
                                          ":/i18n/orvinel_en.qm"};
    if (language == Language::None) return nullptr;
    const int i = int(language);
    if (!loaded[i]) {
        loaded[i] = std::make_unique<QTranslator>();
        if (!loaded[i]->load(QString::fromLatin1(kFiles[i])))
            qCWarning(lcOrvinel, "The translation %s is missing from the program.", kFiles[i]);
    }
    return loaded[i].get();
}

bool speaksEnglishWhenNoneMatched(const char* context)
{
    return qstrcmp(context, kEnglishFallbackContext) == 0;
}

// Installed while the code matches none: answers for the English-speaking context only, so
// that every other text stays its source, the Croatian design text.
class EnglishFallback final : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        if (!speaksEnglishWhenNoneMatched(context)) return {};
        return programTranslation(Language::English)->translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }
};

struct Installed {
    QTranslator* program = nullptr; // one of programTranslation()'s, or the fallback
    std::unique_ptr<QTranslator> qt;
    EnglishFallback fallback;
};

Installed& installed()
{
    static Installed state;
    return state;
}

// Qt's own translation: Croatian and German; English is Qt's built-in language.
std::unique_ptr<QTranslator> qtTranslation(Language language, bool* ok)
{
    *ok = true;
    const char* locale = language == Language::Croatian ? "hr"
                         : language == Language::German ? "de"
                                                        : nullptr;
    if (!locale) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(locale),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        *ok = false;
        return nullptr;
    }
    return translator;
}

} // namespace

bool setLanguage(const QString& code)
{
    shared().languageCode = code;
    Installed& now = installed();
    if (now.program) QCoreApplication::removeTranslator(now.program);
    if (now.qt) QCoreApplication::removeTranslator(now.qt.get());
    now.program = nullptr;
    now.qt.reset();

    const Language wanted = languageFromCode(code);
    bool ok = true;
    now.qt = qtTranslation(wanted, &ok);
    if (now.qt) QCoreApplication::installTranslator(now.qt.get());
    now.program = wanted == Language::None ? &now.fallback : programTranslation(wanted);
    QCoreApplication::installTranslator(now.program);
    return ok;
}

Language language()
{
    return languageFromCode(shared().languageCode);
}

bool languageMatched()
{
    return language() != Language::None;
}

QString translateIn(Language language, const char* context, const char* source,
                    const char* disambiguation)
{
    const QTranslator* translator =
        language == Language::None
            ? (speaksEnglishWhenNoneMatched(context) ? programTranslation(Language::English)
                                                     : nullptr)
            : programTranslation(language);
    const QString text =
        translator ? translator->translate(context, source, disambiguation) : QString();
    return text.isNull() ? QString::fromUtf8(source) : text;
}

QString shortDate(const QString& languageCode, const QDate& date)
{
    switch (languageFromCode(languageCode)) {
    case Language::Croatian:
        return date.toString(QStringLiteral("d. M. yyyy."));
    case Language::German:
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    case Language::English:
    case Language::None:
        break;
    }
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace orvinel
