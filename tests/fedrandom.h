// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A random source that serves the draws a test scripts, then draws as the program's does.

#include "randomsource.h"

#include <deque>
#include <initializer_list>

namespace orvinel::testsupport
{

class FedRandom : public RandomSource
{
public:
    double next() override
    {
        if (fed_.empty()) return RandomSource::next();
        const double u = fed_.front();
        fed_.pop_front();
        return u;
    }
    // Queues exact draws; while any are queued they are served first.
    void feed(std::initializer_list<double> draws) { fed_.insert(fed_.end(), draws); }
    void feed(const std::deque<double>& draws) { fed_.insert(fed_.end(), draws.begin(), draws.end()); }

private:
    std::deque<double> fed_;
};

// The test's one scripted source; the test's programs draw from it too.
inline FedRandom& fedRandom()
{
    static FedRandom source;
    return source;
}

// A program's own source that draws from the test's one.
class ForwardedRandom : public RandomSource
{
public:
    double next() override { return fedRandom().next(); }
};

} // namespace orvinel::testsupport
