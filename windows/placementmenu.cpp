// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placementmenu.h"

#include "settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace orvinel::placementmenu
{

namespace
{

QString say(const char* source)
{
    return QCoreApplication::translate("orvinel::placementmenu", source);
}

} // namespace

void install(QMenu& menu, Settings& settings)
{
    QMenu* sub = menu.addMenu(say(QT_TRANSLATE_NOOP("orvinel::placementmenu", "Raspored kuća")));
    sub->setObjectName(QStringLiteral("mnuPlacement"));
    // Said where the entries are: a chart on the screen keeps its houses.
    sub->setToolTipsVisible(true);
    const QString when = say(QT_TRANSLATE_NOOP("orvinel::placementmenu",
                                               "Vrijedi od sljedećeg čitanja."));
    auto* group = new QActionGroup(sub);
    struct Choice {
        analysis::HousePlacement placement;
        const char* caption;
        const char* name;
    };
    const Choice choices[] = {
        {analysis::HousePlacement::Program,
         QT_TRANSLATE_NOOP("orvinel::placementmenu", "Raspored programa"), "placementProgram"},
        {analysis::HousePlacement::FourthBook,
         QT_TRANSLATE_NOOP("orvinel::placementmenu", "Raspored Četvrte knjige"),
         "placementFourthBook"},
    };
    for (const Choice& c : choices) {
        QAction* a = sub->addAction(say(c.caption));
        a->setObjectName(QLatin1String(c.name));
        a->setCheckable(true);
        a->setChecked(settings.placement() == c.placement);
        a->setToolTip(when);
        a->setStatusTip(when);
        group->addAction(a);
        const analysis::HousePlacement placement = c.placement;
        QObject::connect(a, &QAction::triggered, sub,
                         [&settings, placement] { settings.setPlacement(placement); });
    }
}

} // namespace orvinel::placementmenu
