// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace orvinel
{

// The program's style with the keyboard's place plainly in view: a focused control gets a
// frame in the palette's highlight colour, wide enough to see at a glance, and Alt alone
// highlights the first menu bar entry so that the arrows can go on from there.
class FocusStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The frame FocusStyle draws, for widgets that paint themselves.
void drawFocusFrame(QPainter* painter, const QRectF& rect, const QPalette& palette);
// The thin frame it draws where the wide one would lie on text: a line at the rectangle's very
// edge, dotted in the highlighted-text colour on a selection.
void drawThinFocusFrame(QPainter* painter, const QRectF& rect, const QPalette& palette,
                        bool onSelection = false);

} // namespace orvinel
