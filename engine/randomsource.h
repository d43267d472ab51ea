// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace orvinel
{

// The one process-wide uniform generator: every chance in the program draws from it.
class RandomSource
{
public:
    static RandomSource& instance();

    // A value u with 0 <= u < 1.
    double next();
    // An integer from 1 to n: the integer part of u * n, plus 1.
    int between1And(int n);

    void seed(std::uint64_t value);
    // Seconds since midnight, as the windows that reseed it use.
    void seedFromTimeOfDay();

    // Tests queue exact draws; while any are queued they are served first.
    void feed(std::initializer_list<double> draws);
    void feed(const std::deque<double>& draws);

private:
    RandomSource();
    std::mt19937_64 engine_;
    std::deque<double> fed_;
};

} // namespace orvinel
