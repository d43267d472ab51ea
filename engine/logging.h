// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

namespace orvinel
{

// Everything the program writes to the console goes through this category, so that a user can
// silence it or turn on its debug output with QT_LOGGING_RULES ("orvinel.warning=false").
// It lives in the lowest room so that every room can use it.
Q_DECLARE_LOGGING_CATEGORY(lcOrvinel)

} // namespace orvinel
