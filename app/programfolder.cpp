// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace orvinel::startup
{

QString installedMarkName()
{
    return QStringLiteral("installed");
}

bool isInstalled(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(installedMarkName()));
}

} // namespace orvinel::startup
