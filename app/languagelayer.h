// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language.h"

#include <QDate>
#include <QString>

#include <memory>

// The one place that knows which language is in force and installs its translators: the
// program's own texts (compiled from i18n/*.ts) and Qt's own dialogs and buttons.
namespace orvinel
{

// Messages of this context speak English when the code matches none, as the document
// window's messages always did; every other text then keeps its Croatian design text.
inline constexpr char kEnglishFallbackContext[] = "DocumentMessages";

// The translators in force, owned by the program: the program's own texts and Qt's.
class LanguageLayer
{
public:
    LanguageLayer();
    ~LanguageLayer(); // takes its translators out again
    LanguageLayer(const LanguageLayer&) = delete;
    LanguageLayer& operator=(const LanguageLayer&) = delete;

    // Installs the translators for the code, replacing those of an earlier language. False
    // when Qt's own translation was wanted but could not be loaded (its dialogs then stay
    // English; nothing else changes).
    bool install(const QString& code);

private:
    struct Installed;
    std::unique_ptr<Installed> installed_;
};

// The text as tr() gives it while the language is in force, for places that name the
// language themselves.
QString translateIn(Language language, const char* context, const char* source,
                    const char* disambiguation = nullptr);

// The date as the language writes it short: "12.12.2026", "12. 12. 2026."; the system's own
// short form for English and for codes that match none.
QString shortDate(const QString& languageCode, const QDate& date);

} // namespace orvinel
