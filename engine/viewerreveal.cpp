// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewerreveal.h"

namespace orvinel
{

QString ViewerReveal::labelOf(int broj)
{
    return FigureTable::latinName(FigureTable::byViewerNumber(broj), LatinPlace::Viewer);
}

CellSet ViewerReveal::spotsOf(int broj)
{
    return FigureTable::litCells(FigureTable::byViewerNumber(broj));
}

void ViewerReveal::draw(int broj)
{
    marked_.fill(false);
    shown_.fill(false);
    labelShown_ = false;
    if (FigureTable::byViewerNumber(broj) != 0) {
        label_ = labelOf(broj);
        const CellSet spots = spotsOf(broj);
        for (int i = 0; i < kSpots; ++i)
            marked_[i] = spots.test(i);
    }
    running_ = true;
    counter_ = 0;
    shown_[0] = true; // position 0 at once; a background spot stays unseen
}

void ViewerReveal::showWhole(int broj)
{
    draw(broj);
    shown_ = marked_;
    shown_[0] = true;
    labelShown_ = FigureTable::byViewerNumber(broj) != 0;
    running_ = false;
}

void ViewerReveal::tick()
{
    if (!running_) return;
    ++counter_;
    if (counter_ >= kSpots) {
        labelShown_ = true;
        running_ = false;
        counter_ = 0;
    } else if (marked_[counter_]) {
        shown_[counter_] = true;
    }
}

} // namespace orvinel
