// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language.h"

#include <QDate>
#include <QString>

// The one place that knows which language is in force and installs its translators: the
// program's own texts (compiled from i18n/*.ts) and Qt's own dialogs and buttons.
namespace orvinel
{

// Messages of this context speak English when the code matches none, as the document
// window's messages always did; every other text then keeps its Croatian design text.
inline constexpr char kEnglishFallbackContext[] = "DocumentMessages";

// Puts the code into the shared values as typed and installs the translators for it,
// replacing those of an earlier language. False when Qt's own translation was wanted but
// could not be loaded (its dialogs then stay English; nothing else changes).
bool setLanguage(const QString& code);

// The language in force.
Language language();
bool languageMatched();

// The text as tr() gives it while the language is in force, for places that name the
// language themselves.
QString translateIn(Language language, const char* context, const char* source,
                    const char* disambiguation = nullptr);

// The date as the language writes it short: "12.12.2026", "12. 12. 2026."; the system's own
// short form for English and for codes that match none.
QString shortDate(const QString& languageCode, const QDate& date);

} // namespace orvinel
