// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commandline.h"

#include <QString>

#include <array>

// A chart's report written to a file without showing a window: the command line's --export.
namespace orvinel
{
class Settings;
}

namespace orvinel::chartexport
{

// The fifteen houses of a chart asked for, in the placement asked for (the journal and the
// analysis take the program's own: chartcode::houses).
std::array<FigureCode, 15> housesOf(const commandline::ChartRequest& request);

// Writes the report of the chart (its fifteen houses, with the analysis of the house asked for
// and its shield) in the language of the request into the file, PDF or RTF by its name, as
// every file is saved: a failure leaves an existing file as it was. Needs an application
// object (the shield is drawn as the analysis window draws it) with the request's language in
// force; reads the reading database in programFolder and writes nothing else. The settings
// give the language and the face of the report. False with the reason the system or the
// database gave.
bool write(const commandline::ChartRequest& request, const QString& programFolder,
           const Settings& settings, QString* reason);

// The whole command-line run of an export: an application object on the offscreen platform
// (no display needed), the language, the file; the status the program ends with (0 written,
// 1 not, the reason on stderr).
int run(int argc, char* argv[], const commandline::ChartRequest& request);

} // namespace orvinel::chartexport
