// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvinel
{

// The window faces the program was designed with, mapped to fonts every Linux desktop has.
void installFontSubstitutions();

} // namespace orvinel
