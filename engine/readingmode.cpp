// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingmode.h"

namespace orvinel
{

namespace
{

// Held whole, one per table and house, as the lookups have always read them.
const char* const kQueries[3][15] = {
    {"select kuca1 from geomancija where id= ", "select kuca2 from geomancija where id= ",
     "select kuca3 from geomancija where id= ", "select kuca4 from geomancija where id= ",
     "select kuca5 from geomancija where id= ", "select kuca6 from geomancija where id= ",
     "select kuca7 from geomancija where id= ", "select kuca8 from geomancija where id= ",
     "select kuca9 from geomancija where id= ", "select kuca10 from geomancija where id= ",
     "select kuca11 from geomancija where id= ", "select kuca12 from geomancija where id= ",
     "select kuca13 from geomancija where id= ", "select kuca14 from geomancija where id= ",
     "select kuca15 from geomancija where id= "},
    {"select kuca1 from posao where id= ", "select kuca2 from posao where id= ",
     "select kuca3 from posao where id= ", "select kuca4 from posao where id= ",
     "select kuca5 from posao where id= ", "select kuca6 from posao where id= ",
     "select kuca7 from posao where id= ", "select kuca8 from posao where id= ",
     "select kuca9 from posao where id= ", "select kuca10 from posao where id= ",
     "select kuca11 from posao where id= ", "select kuca12 from posao where id= ",
     "select kuca13 from posao where id= ", "select kuca14 from posao where id= ",
     "select kuca15 from posao where id= "},
    {"select kuca1 from afirmacije where id= ", "select kuca2 from afirmacije where id= ",
     "select kuca3 from afirmacije where id= ", "select kuca4 from afirmacije where id= ",
     "select kuca5 from afirmacije where id= ", "select kuca6 from afirmacije where id= ",
     "select kuca7 from afirmacije where id= ", "select kuca8 from afirmacije where id= ",
     "select kuca9 from afirmacije where id= ", "select kuca10 from afirmacije where id= ",
     "select kuca11 from afirmacije where id= ", "select kuca12 from afirmacije where id= ",
     "select kuca13 from afirmacije where id= ", "select kuca14 from afirmacije where id= ",
     "select kuca15 from afirmacije where id= "},
};

} // namespace

QString readingQuery(ReadingMode mode, int house, FigureCode code)
{
    return QString::fromLatin1(kQueries[static_cast<int>(mode)][house - 1]) + QString::number(code);
}

} // namespace orvinel
