// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QString>

namespace orvinel
{

// The three readings, by the index of their button.
enum class ReadingMode { Situation = 0, Business = 1, Affirmations = 2 };

// The query that finds the text of the figure in a house: the held literal of the mode and
// house, followed by the decimal digits of the code.
QString readingQuery(ReadingMode mode, int house, FigureCode code);

} // namespace orvinel
