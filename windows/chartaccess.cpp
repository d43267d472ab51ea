// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartaccess.h"

#include "accessibility.h"
#include "figuretable.h"
#include "focusring.h"
#include "mainwindowtexts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

namespace orvinel
{

ChartAccess::ChartAccess(ChartBoard& board, const Parts& parts, QObject* parent)
    : QObject(parent), board_(board), parts_(parts)
{
    // A house that Space toggles is a button; an empty one is no stop for Tab (and draws no
    // focus ring over the reading buttons that stand where the judge will be).
    for (QWidget* house : parts_.houses) {
        house->setFocusPolicy(Qt::NoFocus);
        house->installEventFilter(this);
        accessibility::setRole(house, QAccessible::Button);
    }
    // The house carries its text to the reader and scrolls it: the box itself takes no focus,
    // so that Tab goes from house to house.
    for (int h = 0; h < 15; ++h) {
        parts_.texts[h]->setFocusPolicy(Qt::NoFocus);
        FocusRing::setStandIn(parts_.houses[h], parts_.texts[h]);
    }
    connect(&board_, &ChartBoard::changed, this,
            [this](ChartBoard::Part part, int house, int) { changed(part, house); });
}

void ChartAccess::setTexts(const MainWindowTexts* texts)
{
    texts_ = texts;
    for (int h = 1; h <= 15; ++h)
        rename(h);
}

QString ChartAccess::name(int house) const
{
    QString place;
    if (house <= 12) {
        const QString word = texts_ ? texts_->houseWord : QString();
        // The sign without the figure's part in the chart, which the number already says.
        const QString title = texts_ ? texts_->houseTitle[house - 1] : QString();
        const QString sign = title.section(QStringLiteral(" ("), 0, 0);
        place = QStringLiteral("%1 %2").arg(word.isEmpty() ? QStringLiteral("#") : word).arg(house);
        if (!sign.isEmpty()) place += QStringLiteral(", ") + sign;
    } else {
        place = parts_.titles[house - 13]->text();
    }
    if (!board_.labelVisible(house)) return place;
    const QString figure = board_.labelCaption(house);
    const QString latin = board_.labelTooltip(house);
    const QString names =
        latin.isEmpty() || latin == figure ? figure : QStringLiteral("%1, %2").arg(latin, figure);
    return QStringLiteral("%1: %2").arg(place, names);
}

void ChartAccess::rename(int house)
{
    QWidget* area = parts_.houses[house - 1];
    const QString now = name(house);
    if (area->accessibleName() == now) return;
    // Setting a name or description tells the screen reader (Qt sends the change event).
    area->setAccessibleName(now);
    parts_.texts[house - 1]->setAccessibleName(now);
}

void ChartAccess::changed(ChartBoard::Part part, int house)
{
    QWidget* area = parts_.houses[house - 1];
    switch (part) {
    case ChartBoard::Part::Label:
        rename(house);
        area->setFocusPolicy(board_.labelVisible(house) ? Qt::StrongFocus : Qt::NoFocus);
        // A new question takes the figure away, and with it the text.
        if (!board_.labelVisible(house)) area->setAccessibleDescription(QString());
        break;
    case ChartBoard::Part::Text: {
        // Space swaps text and figure: the description says which one shows now.
        QString now;
        if (board_.textVisible(house))
            now = parts_.texts[house - 1]->toPlainText();
        else if (board_.labelVisible(house) && board_.textsShown())
            now = tr("Prikazana je figura; Razmaknica vraća tekst.");
        if (!now.isEmpty() && area->accessibleDescription() != now)
            area->setAccessibleDescription(now);
        break;
    }
    default:
        break;
    }
}

void ChartAccess::revealFinished()
{
    parts_.houses[0]->setFocus(Qt::OtherFocusReason);
}

bool ChartAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    int house = 0;
    for (int h = 1; h <= 15; ++h)
        if (parts_.houses[h - 1] == watched) house = h;
    if (house == 0) return QObject::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A shown text lies over its house: a click would reach the text.
        if (board_.textVisible(house))
            board_.clickText(house);
        else
            board_.clickHouse(house);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (!board_.textVisible(house)) return false;
        QScrollBar* bar = parts_.texts[house - 1]->verticalScrollBar();
        const bool down = key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown;
        const bool page = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        bar->triggerAction(
            page ? (down ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub)
                 : (down ? QAbstractSlider::SliderSingleStepAdd
                         : QAbstractSlider::SliderSingleStepSub));
        return true;
    }
    default:
        return false;
    }
}

} // namespace orvinel
