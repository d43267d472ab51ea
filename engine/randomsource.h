// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace orvinel
{

// The program's uniform generator: the program owns one and every chance draws from it.
// Tests derive a source that serves the draws they script.
class RandomSource
{
public:
    RandomSource();
    virtual ~RandomSource() = default;
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    // A value u with 0 <= u < 1.
    virtual double next();
    // An integer from 1 to n: the integer part of u * n, plus 1.
    int between1And(int n);

    void seed(std::uint64_t value);
    // Seconds since midnight, as the windows that reseed it use.
    void seedFromTimeOfDay();

private:
    std::mt19937_64 engine_;
};

} // namespace orvinel
