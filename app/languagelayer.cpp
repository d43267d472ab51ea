// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagelayer.h"

#include "logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace orvinel
{

namespace
{

const char* const kProgramTranslations[3] = {":/i18n/orvinel_hr.qm", ":/i18n/orvinel_de.qm",
                                              ":/i18n/orvinel_en.qm"};

// A translator of the program's own texts in the language, loaded from the resources.
std::unique_ptr<QTranslator> loadProgramTranslation(Language language)
{
    auto translator = std::make_unique<QTranslator>();
    const char* file = kProgramTranslations[int(language)];
    if (!translator->load(QString::fromLatin1(file)))
        qCWarning(lcOrvinel, "The translation %s is missing from the program.", file);
    return translator;
}

// The program's own translations for texts asked for in a named language: loaded all at the
// first use and never changed after, a table of constants that is never installed.
QTranslator* programTranslation(Language language)
{
    static const std::array<std::unique_ptr<QTranslator>, 3> loaded = {
        loadProgramTranslation(Language::Croatian), loadProgramTranslation(Language::German),
        loadProgramTranslation(Language::English)};
    if (language == Language::None) return nullptr;
    return loaded[int(language)].get();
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

struct LanguageLayer::Installed {
    QTranslator* program = nullptr; // own, or the fallback
    std::unique_ptr<QTranslator> own; // each layer its own: removing it leaves others' in place
    std::unique_ptr<QTranslator> qt;
    EnglishFallback fallback;
};

LanguageLayer::LanguageLayer() : installed_(std::make_unique<Installed>()) {}

LanguageLayer::~LanguageLayer()
{
    if (!QCoreApplication::instance()) return; // gone with the application already
    if (installed_->program) QCoreApplication::removeTranslator(installed_->program);
    if (installed_->qt) QCoreApplication::removeTranslator(installed_->qt.get());
}

bool LanguageLayer::install(const QString& code)
{
    Installed& now = *installed_;
    if (now.program) QCoreApplication::removeTranslator(now.program);
    if (now.qt) QCoreApplication::removeTranslator(now.qt.get());
    now.program = nullptr;
    now.own.reset();
    now.qt.reset();

    const Language wanted = languageFromCode(code);
    bool ok = true;
    now.qt = qtTranslation(wanted, &ok);
    if (now.qt) QCoreApplication::installTranslator(now.qt.get());
    now.own = wanted == Language::None ? nullptr : loadProgramTranslation(wanted);
    now.program = now.own ? now.own.get() : &now.fallback;
    QCoreApplication::installTranslator(now.program);
    return ok;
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
