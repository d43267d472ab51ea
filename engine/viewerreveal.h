// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QString>

#include <array>

namespace orvinel
{

// The figure viewer's dot grid and how a figure appears in it: the grid is cleared, the
// figure's spots are marked, and one tick at a time each marked spot is shown; the Latin name
// comes last. The navigator stays locked while a reveal runs.
class ViewerReveal
{
public:
    static constexpr int kSpots = 12;
    static constexpr int kStartInterval = 260; // ms
    static constexpr int kFastInterval = 10;   // ms, after the speed entry

    // The viewer's own names and patterns, by the row number broj 1..16.
    static QString labelOf(int broj); // empty outside 1..16
    static CellSet spotsOf(int broj); // none outside 1..16

    // Draws a row's figure from an empty grid and starts its reveal. A broj outside 1..16
    // marks nothing and keeps the label as it was.
    void draw(int broj);
    // Shows a row's figure and name complete, with no reveal (the edit mode's moves).
    void showWhole(int broj);
    // One tick of the reveal timer.
    void tick();
    void speedUp() { interval_ = kFastInterval; }

    bool running() const { return running_; }
    bool navigatorLocked() const { return running_; }
    int counter() const { return counter_; }
    int interval() const { return interval_; }
    bool marked(int spot) const { return marked_[spot]; }
    // Whether the spot's shape is shown; an unmarked spot has the background's colour even then.
    bool shown(int spot) const { return shown_[spot]; }
    bool seen(int spot) const { return shown_[spot] && marked_[spot]; }
    const QString& label() const { return label_; }
    bool labelShown() const { return labelShown_; }

private:
    std::array<bool, kSpots> marked_{};
    std::array<bool, kSpots> shown_{};
    QString label_;
    bool labelShown_ = false;
    bool running_ = false;
    int counter_ = 0;
    int interval_ = kStartInterval;
};

} // namespace orvinel
