// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartcode.h"

#include "casting.h"

#include <QStringList>


namespace orvinel::chartcode
{

QString format(const Mothers& mothers)
{
    QString code;
    for (FigureCode mother : mothers) {
        if (!FigureTable::isValid(mother)) return {};
        if (!code.isEmpty()) code += QLatin1Char('-');
        code += QString::number(mother);
    }
    return code;
}

QString fromHouses(const std::array<FigureCode, 15>& houses)
{
    using namespace casting;
    Mothers mothers{};
    for (int h = 0; h < 15; ++h)
        if (kHouseSlot[h] <= Mother4) mothers[kHouseSlot[h]] = houses[h];
    return format(mothers);
}

std::array<FigureCode, 15> houses(const Mothers& mothers)
{
    std::array<FigureRows, 4> rows{};
    for (int m = 0; m < 4; ++m)
        rows[m] = FigureTable::rowsOf(mothers[m]);
    return casting::houseCodes(casting::deriveChart(rows));
}

Parsed parse(const QString& text)
{
    Parsed result;
    Problem& problem = result.problem;
    const QString code = text.trimmed();
    if (code.isEmpty()) {
        problem.kind = Problem::Kind::Empty;
        return result;
    }
    // Characters first: a stray letter is named where it stands, whatever else is wrong.
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c != QLatin1Char('-') && !c.isDigit()) {
            problem = {Problem::Kind::WrongCharacter, 0, i + 1, c, 0};
            return result;
        }
    }
    const QStringList groups = code.split(QLatin1Char('-'));
    if (groups.size() != 4) {
        problem = {Problem::Kind::GroupCount, 0, 0, {}, int(groups.size())};
        return result;
    }
    for (int g = 0; g < 4; ++g) {
        const QString& group = groups[g];
        for (int i = 0; i < group.size() && i < 4; ++i) {
            if (group[i] != QLatin1Char('1') && group[i] != QLatin1Char('2')) {
                problem = {Problem::Kind::WrongDigit, g + 1, i + 1, group[i], 0};
                return result;
            }
        }
        if (group.size() != 4) {
            problem = {Problem::Kind::GroupLength, g + 1, 0, {}, int(group.size())};
            return result;
        }
        result.mothers[g] = FigureCode(group.toInt());
    }
    return result;
}

} // namespace orvinel::chartcode
