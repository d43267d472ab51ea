// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartboard.h"

#include <algorithm>

namespace orvinel
{

ChartBoard::ChartBoard(QString languageCode) : language_(std::move(languageCode))
{
    for (int h = 0; h < 15; ++h)
        for (auto& c : cells_[h])
            c.fill = chart::houses()[h].design;
}

int ChartBoard::nextInReveal(int house)
{
    const auto it = std::find(kRevealOrder.begin(), kRevealOrder.end(), house);
    return (it == kRevealOrder.end() || it + 1 == kRevealOrder.end()) ? 0 : *(it + 1);
}

bool ChartBoard::houseDraws(int house, FigureCode code)
{
    if (!FigureTable::isValid(code)) return false;
    return house != 15 || FigureTable::pointCount(code) % 2 == 0;
}

void ChartBoard::notify(Part part, int house, int cell)
{
    Q_EMIT changed(part, house, cell);
}

void ChartBoard::setCellVisible(int house, int index, bool visible)
{
    Cell& c = cells_[house - 1][index];
    if (c.visible == visible) return;
    c.visible = visible;
    notify(Part::Cell, house, index);
}

void ChartBoard::setLabelVisible(int house, bool visible)
{
    if (labelVisible_[house - 1] == visible) return;
    labelVisible_[house - 1] = visible;
    notify(Part::Label, house);
}

void ChartBoard::setTextVisible(int house, bool visible)
{
    if (textVisible_[house - 1] == visible) return;
    textVisible_[house - 1] = visible;
    notify(Part::Text, house);
}

void ChartBoard::drawHouse(int house, FigureCode code, std::uint32_t figureColour)
{
    if (!houseDraws(house, code)) return;
    const CellSet lit = FigureTable::litCells(code);
    for (int i = 0; i < 12; ++i) {
        if (!lit.test(i)) continue;
        Cell& c = cells_[house - 1][i];
        c.fill = chart::fixed(figureColour);
        c.lit = true;
        notify(Part::Cell, house, i);
    }
    captions_[house - 1] = FigureTable::name(code, language_);
    tooltips_[house - 1] = FigureTable::latinName(code, LatinPlace::MainWindow);
    notify(Part::Label, house);
}

void ChartBoard::startReveal()
{
    counter_ = 0;
    enabledTimer_ = 1;
    setCellVisible(1, 0, true);
}

void ChartBoard::tick()
{
    if (enabledTimer_ == kFinishTimer) {
        finish();
        return;
    }
    if (enabledTimer_ == 0) return;
    const int house = enabledTimer_;
    ++counter_;
    if (counter_ > 11) {
        // The house is complete: its name appears as the next house's first cell does.
        const int next = nextInReveal(house);
        if (next) setCellVisible(next, 0, true);
        setLabelVisible(house, true);
        if (house >= 13) {
            titleVisible_[house - 13] = true;
            notify(Part::Title, house);
        }
        counter_ = 0;
        enabledTimer_ = next ? next : kFinishTimer;
        return;
    }
    if (cells_[house - 1][counter_].lit) setCellVisible(house, counter_, true);
}

void ChartBoard::finish()
{
    textsShown_ = true;
    for (int h = 1; h <= 15; ++h)
        setTextVisible(h, true);
    counter_ = 0;
    enabledTimer_ = 0;
    for (int h = 1; h <= 15; ++h)
        for (int i = 0; i < 12; ++i)
            setCellVisible(h, i, false);
}

void ChartBoard::newQuestion()
{
    textsShown_ = false;
    enabledTimer_ = 0; // no old chain may run on beside a new one
    for (int h = 1; h <= 15; ++h)
        setTextVisible(h, false);
    for (int h = 1; h <= 15; ++h) {
        for (int i = 0; i < 12; ++i) {
            Cell& c = cells_[h - 1][i];
            c.visible = false;
            c.lit = false;
            c.fill = chart::houses()[h - 1].base;
            notify(Part::Cell, h, i);
        }
    }
    counter_ = 0;
    for (int h = 1; h <= 15; ++h)
        setLabelVisible(h, false);
    for (int t = 0; t < 3; ++t) {
        if (titleVisible_[t]) {
            titleVisible_[t] = false;
            notify(Part::Title, 13 + t);
        }
    }
}

void ChartBoard::clickHouse(int house)
{
    if (!textsShown_) return;
    for (int i = 0; i < 12; ++i)
        setCellVisible(house, i, false);
    setTextVisible(house, true);
}

void ChartBoard::clickText(int house)
{
    if (!textsShown_) return;
    setTextVisible(house, false);
    for (int i = 0; i < 12; ++i)
        setCellVisible(house, i, true);
}

} // namespace orvinel
