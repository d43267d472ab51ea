// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvinel::startup
{

// The file the install rules put into the program folder. A folder that holds it was installed
// (by `cmake --install` or a package) and is never written by the program; a build folder has
// none and keeps its databases' edits in place.
QString installedMarkName();
bool isInstalled(const QString& folder);

} // namespace orvinel::startup
