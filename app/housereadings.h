// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"
#include "readingmode.h"
#include "recordset.h"

#include <QString>

#include <array>

namespace orvinel
{

class ReadingDatabase;

// The fifteen houses' rows of a reading, read in one transaction: another program's lock on the
// file costs one wait, not one per house. False with the reason when any of them could not be
// read; sets is then left as it was. Without a database every house is empty.
bool readHouseReadings(const ReadingDatabase* db, ReadingMode mode,
                       const std::array<FigureCode, 15>& codes, std::array<Recordset, 15>* sets,
                       QString* reason);

} // namespace orvinel
