// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvinel::testsupport
{

// The program folder the test's programs use (empty: the test program's own folder).
inline QString& testProgramFolder()
{
    static QString folder;
    return folder;
}

} // namespace orvinel::testsupport
