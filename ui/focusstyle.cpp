// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusstyle.h"

#include <QPainter>

#include <QStyleOption>

#include <cstdlib>

namespace orvinel
{

namespace
{
// Frames lower than this lie on text; they get a thin line instead of the wide frame.
constexpr int kThinBelow = 26;
} // namespace

void drawFocusFrame(QPainter* painter, const QRectF& rect, const QPalette& palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    // The highlight outside, the text colour on a highlight inside: seen on light and dark.
    painter->setPen(QPen(palette.color(QPalette::Highlight), 3.0));
    painter->drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter->setPen(QPen(palette.color(QPalette::HighlightedText), 1.0));
    painter->drawRoundedRect(rect.adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    painter->restore();
}

void drawThinFocusFrame(QPainter* painter, const QRectF& rect, const QPalette& palette,
                        bool onSelection)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (onSelection)
        painter->setPen(QPen(palette.color(QPalette::HighlightedText), 1.0, Qt::DotLine));
    else
        painter->setPen(QPen(palette.color(QPalette::Highlight), 1.0));
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

int FocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect &&
        ((option->state & State_Item) || option->rect.height() < kThinBelow)) {
        // A row of a list, or the caption of a check box, is barely higher than its text: a
        // thin line at its very edge, in a colour that stands out on the selection's
        // background as well as off it. (Views draw a row's frame without naming the view.)
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        const QColor highlight = option->palette.color(QPalette::Highlight);
        const bool onSelection =
            (option->state & State_Selected) ||
            (focus && focus->backgroundColor.isValid() &&
             std::abs(focus->backgroundColor.lightness() - highlight.lightness()) < 40);
        drawThinFocusFrame(painter, QRectF(option->rect), option->palette, onSelection);
        return;
    }
    if (element == PE_FrameFocusRect) {
        drawFocusFrame(painter, QRectF(option->rect), option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Styles draw no focus on a scroll bar; one that takes the focus shows it like a button.
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        drawFocusFrame(painter, QRectF(option->rect), option->palette);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    // Some styles mark a menu bar entry only while its menu is open; the keyboard's entry is
    // marked as plainly as an open one.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && (option->state & State_Selected) &&
        (option->state & State_Enabled)) {
        painter->fillRect(option->rect, option->palette.color(QPalette::Highlight));
        uint flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
            flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, option->rect, int(flags), option->palette, true, item->text,
                              QPalette::HighlightedText);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawFocusFrame(painter, QRectF(option->rect).adjusted(1, 1, -1, -1), option->palette);
}

} // namespace orvinel
