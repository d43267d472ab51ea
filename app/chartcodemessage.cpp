// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartcodemessage.h"

#include <QCoreApplication>

namespace orvinel::chartcode
{

QString describe(const Problem& problem, const Translate& translate)
{
    const auto translated = [&translate](const char* source) {
        return translate ? translate("orvinel::chartcode", source)
                         : QCoreApplication::translate("orvinel::chartcode", source);
    };
    const QString example = QStringLiteral("1211-2112-1222-2121");
    QString what;
    switch (problem.kind) {
    case Problem::Kind::None:
        return {};
    case Problem::Kind::Empty:
        what = translated(QT_TRANSLATE_NOOP("orvinel::chartcode", "Šifra karte je prazna."));
        break;
    case Problem::Kind::WrongCharacter:
        what = translated(QT_TRANSLATE_NOOP("orvinel::chartcode",
                                            "Znak \"%1\" na mjestu %2 ne pripada šifri: ona "
                                            "ima samo znamenke 1 i 2 i crtice."))
                   .arg(problem.character)
                   .arg(problem.position);
        break;
    case Problem::Kind::WrongDigit:
        what = translated(QT_TRANSLATE_NOOP("orvinel::chartcode",
                                            "Skupina %1 ima na mjestu %2 znamenku %3; redak "
                                            "figure je 1 (jedna točka) ili 2 (dvije točke)."))
                   .arg(problem.group)
                   .arg(problem.position)
                   .arg(problem.character);
        break;
    case Problem::Kind::GroupLength:
        what = translated(QT_TRANSLATE_NOOP("orvinel::chartcode",
                                            "U skupini %1 broj znamenki je %2, a treba ih biti četiri."))
                   .arg(problem.group)
                   .arg(problem.count);
        break;
    case Problem::Kind::GroupCount:
        what = problem.count == 1
                   ? translated(QT_TRANSLATE_NOOP("orvinel::chartcode",
                                                  "Nedostaju crtice između četiri skupine."))
                   : translated(QT_TRANSLATE_NOOP("orvinel::chartcode",
                                                  "Broj skupina u šifri je %1, a treba ih biti četiri."))
                         .arg(problem.count);
        break;
    }
    return what + QLatin1Char(' ') +
           translated(QT_TRANSLATE_NOOP("orvinel::chartcode", "Primjer: %1")).arg(example);
}

} // namespace orvinel::chartcode
