// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvinel
{

// The languages the program speaks. The stored code is matched exactly ("hrv", "germ",
// "engl"); anything else matches none, and each window then keeps its design texts.
enum class Language { Croatian, German, English, None };

Language languageFromCode(const QString& code);
// The stored code of a language; empty for None.
QString codeOf(Language language);

// A value for each language, as the data tables of figure names and web pages hold them.
// select() gives nullptr for a code that matches none.
template <typename T> struct LanguageTable {
    T hrv;
    T germ;
    T engl;

    const T* select(Language language) const
    {
        switch (language) {
        case Language::Croatian:
            return &hrv;
        case Language::German:
            return &germ;
        case Language::English:
            return &engl;
        case Language::None:
            break;
        }
        return nullptr;
    }
    const T* select(const QString& code) const { return select(languageFromCode(code)); }
};

} // namespace orvinel
