// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenu;

namespace orvinel
{

class Settings;

// The "House placement" setting in a menu: the program's own placement or the Fourth Book's,
// one checked, each new reading following it.
namespace placementmenu
{

void install(QMenu& menu, Settings& settings);

} // namespace placementmenu
} // namespace orvinel
