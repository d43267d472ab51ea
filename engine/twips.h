// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window geometry is designed in twips (1440 to the inch); at 96 dpi a pixel is 15 twips.
// Qt's own high-dpi scaling applies on top.
namespace orvinel::twips
{

inline constexpr int kPerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + kPerPixel / 2) / kPerPixel;
}
constexpr int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}
inline QPoint point(int x, int y)
{
    return {toPixels(x), toPixels(y)};
}
inline QSize size(int w, int h)
{
    return {toPixels(w), toPixels(h)};
}
inline QRect rect(int x, int y, int w, int h)
{
    return {point(x, y), size(w, h)};
}

} // namespace orvinel::twips
