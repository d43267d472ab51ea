// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

namespace orvinel
{

Language languageFromCode(const QString& code)
{
    if (code == QLatin1String("hrv")) return Language::Croatian;
    if (code == QLatin1String("germ")) return Language::German;
    if (code == QLatin1String("engl")) return Language::English;
    return Language::None;
}

QString codeOf(Language language)
{
    switch (language) {
    case Language::Croatian:
        return QStringLiteral("hrv");
    case Language::German:
        return QStringLiteral("germ");
    case Language::English:
        return QStringLiteral("engl");
    case Language::None:
        break;
    }
    return {};
}

} // namespace orvinel
