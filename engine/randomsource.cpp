// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomsource.h"

#include <QTime>

namespace orvinel
{

RandomSource::RandomSource()
{
    seedFromTimeOfDay();
}

double RandomSource::next()
{
    // 53 random bits give every double in [0, 1) on an even grid; never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomSource::between1And(int n)
{
    return static_cast<int>(next() * n) + 1;
}

void RandomSource::seed(std::uint64_t value)
{
    engine_.seed(value);
}

void RandomSource::seedFromTimeOfDay()
{
    // Seconds alone repeat every day; the milliseconds keep two quick reseeds apart.
    seed(static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

} // namespace orvinel
