// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartcode.h"

#include <QString>

#include <functional>

namespace orvinel::chartcode
{

// What is wrong with a code in plain words (Croatian source), with an example of a right one,
// through translate: the language in force when none is given, another where no translation
// is installed (the command line, before the application object).
using Translate = std::function<QString(const char* context, const char* source)>;
QString describe(const Problem& problem, const Translate& translate = {});

} // namespace orvinel::chartcode
