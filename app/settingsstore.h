// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvinel
{

// The per-user settings of application "geomancija", section "Opcije"; every value is a text.
class SettingsStore
{
public:
    static QString read(const QString& key); // empty when absent
    static void write(const QString& key, const QString& value);
};

} // namespace orvinel
