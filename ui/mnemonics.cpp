// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace orvinel::mnemonics
{

namespace
{

// Index of the letter the caption's mnemonic marks, or -1.
int markedAt(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // a literal '&'
            continue;
        }
        return i + 1;
    }
    return -1;
}

QString withoutMark(const QString& caption)
{
    const int at = markedAt(caption);
    return at < 0 ? caption : caption.left(at - 1) + caption.mid(at);
}

// Positions of letters that can carry a mark, best first: word initials, then the rest; ASCII
// before other letters in each group.
QList<int> candidates(const QString& caption)
{
    QList<int> initials, others;
    bool wordStart = true;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == QLatin1Char('&')) {
            ++i; // only a literal "&&" is left here
            wordStart = true;
            continue;
        }
        if (c.isLetterOrNumber()) {
            (wordStart ? initials : others) << i;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    QList<int> order = initials + others;
    std::stable_partition(order.begin(), order.end(),
                          [&](int i) { return caption[i].unicode() < 128; });
    // Conventions users know from other programs.
    if (caption.compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0) order.prepend(1);
    return order;
}

void applyTo(const QList<QAction*>& actions, const QList<QAbstractButton*>& buttons,
             const QList<QLabel*>& labels, const QList<QAbstractButton*>& pictures = {})
{
    QStringList captions;
    for (QAction* a : actions)
        captions << a->text();
    for (QAbstractButton* b : buttons)
        captions << b->text();
    for (QLabel* l : labels)
        captions << l->text();
    // A picture button has no caption to show its letter: its tip gives one, last, so that
    // the captions keep theirs.
    for (QAbstractButton* b : pictures)
        captions << withoutMark(b->toolTip());
    const QStringList marked = assign(captions);
    int i = 0;
    for (QAction* a : actions) {
        if (a->text() != marked[i]) a->setText(marked[i]);
        ++i;
    }
    for (QAbstractButton* b : buttons) {
        if (b->text() != marked[i]) b->setText(marked[i]);
        ++i;
    }
    for (QLabel* l : labels) {
        if (l->text() != marked[i]) l->setText(marked[i]);
        ++i;
    }
    for (QAbstractButton* b : pictures) {
        const QChar letter = of(marked[i++]);
        const QKeySequence key = letter.isNull()
                                     ? QKeySequence()
                                     : QKeySequence(QStringLiteral("Alt+") + letter.toUpper());
        if (b->shortcut() != key) b->setShortcut(key);
    }
}

void applyToMenu(QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->text().isEmpty()) entries << a;
    applyTo(entries, {}, {});
    for (QAction* a : entries)
        if (QMenu* sub = a->menu()) applyToMenu(sub);
}

// Gives the letters again at the moments captions may have been set anew.
class Keeper : public QObject
{
public:
    explicit Keeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::LanguageChange:
            if (watched == window_) apply(window_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

QChar of(const QString& caption)
{
    const int at = markedAt(caption);
    return at < 0 ? QChar() : caption[at].toLower();
}

QString plain(const QString& caption)
{
    return withoutMark(caption);
}

QStringList assign(const QStringList& captions)
{
    QStringList result = captions;
    QSet<QChar> taken;
    QList<int> open;
    for (int i = 0; i < result.size(); ++i) {
        const QChar letter = of(result[i]);
        if (!letter.isNull() && !taken.contains(letter)) {
            taken.insert(letter);
        } else {
            result[i] = withoutMark(result[i]);
            if (!result[i].isEmpty()) open << i;
        }
    }
    for (int i : open) {
        QString& caption = result[i];
        for (int at : candidates(caption)) {
            const QChar letter = caption[at].toLower();
            if (taken.contains(letter)) continue;
            taken.insert(letter);
            caption.insert(at, QLatin1Char('&'));
            break;
        }
    }
    return result;
}

void apply(QWidget* window)
{
    QList<QAction*> bar;
    QList<QMenu*> menus;
    for (QMenuBar* menuBar : window->findChildren<QMenuBar*>()) {
        if (menuBar->window() != window) continue;
        for (QAction* a : menuBar->actions()) {
            if (a->isSeparator() || a->text().isEmpty()) continue;
            bar << a;
            if (a->menu()) menus << a->menu();
        }
    }
    QList<QAbstractButton*> buttons;
    QList<QAbstractButton*> pictures;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window) continue;
        if (!b->text().isEmpty())
            buttons << b;
        else if (!b->toolTip().isEmpty() && b->icon().isNull())
            pictures << b;
    }
    QList<QLabel*> labels;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->window() == window && l->buddy() && !l->text().isEmpty()) labels << l;
    applyTo(bar, buttons, labels, pictures);
    for (QMenu* menu : menus)
        applyToMenu(menu);
}

void keep(QWidget* window)
{
    for (QObject* child : window->children())
        if (dynamic_cast<Keeper*>(child)) return;
    new Keeper(window);
}

} // namespace orvinel::mnemonics
