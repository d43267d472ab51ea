// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// Where everything of the main window's chart stands, in twips of the designed client area
// (11910 x 7995), and the colours of the houses.
namespace orvinel::chart
{

struct Rect {
    int x, y, w, h;
};

// A colour as designed: a fixed 0x00BBGGRR value or one of the desktop's own colours.
struct ColourRef {
    enum Kind { Fixed, WindowText, Window, HighlightedText, WindowFrame };
    Kind kind = Fixed;
    std::uint32_t bgr = 0;
    bool operator==(const ColourRef&) const = default;
};
inline constexpr ColourRef fixed(std::uint32_t bgr)
{
    return {ColourRef::Fixed, bgr};
}
inline constexpr ColourRef systemColour(ColourRef::Kind kind)
{
    return {kind, 0};
}

inline constexpr std::uint32_t kRed = 255, kGreen = 6723891, kYellow = 65535, kBlue = 16711680,
                               kGrey = 8421504, kBlack = 0, kWhite = 0xFFFFFF, kCyan = 0xFFFF00;

enum class Align { Left, Centre };

struct House {
    std::array<int, 3> columns; // x of cell columns 0, 1, 2
    std::array<int, 4> rows;    // y of cell rows 1..4
    Rect label;
    ColourRef labelColour;
    Align labelAlign;
    Rect text;        // TekstGeo
    Rect click;       // Label16
    Rect meaning;     // infozoD; w == 0 for the witnesses and the judge
    ColourRef base;   // the unlit cells after a new question
    ColourRef design; // the unlit cells as the window loads
};

inline constexpr int kClientWidth = 11910;
inline constexpr int kClientHeight = 7995;
inline constexpr int kCellBoxWidth = 255;
inline constexpr int kCellBoxHeight = 375;
inline constexpr int kCellDiameter = 255;

// Houses 1..15 at index 0..14.
const std::array<House, 15>& houses();

// The box of cell 0..11 of house 1..15.
Rect cellBox(int house, int cell);

// The designed places of the other controls.
inline constexpr Rect kCommand1{3360, 2085, 5295, 350};
inline constexpr std::array<Rect, 3> kCommand3{
    {{3360, 2565, 5295, 350}, {3360, 3045, 5295, 350}, {3360, 3525, 5295, 350}}};
inline constexpr std::array<Rect, 4> kImages{{{4080, 1560, 375, 375},   // Image1 viewer
                                              {7560, 1560, 375, 375},   // Image2 info
                                              {5160, 1560, 495, 375},   // Image3 settings
                                              {6360, 1560, 375, 375}}}; // Image4 help
inline constexpr Rect kLijeviSvjedok{3000, 4110, 2655, 255};
inline constexpr Rect kDesnisvjedok{6000, 4110, 2775, 255};
inline constexpr Rect kLblSudac{3120, 2280, 1335, 255};

} // namespace orvinel::chart
