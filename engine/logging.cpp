// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logging.h"

namespace orvinel
{

Q_LOGGING_CATEGORY(lcOrvinel, "orvinel")

} // namespace orvinel
