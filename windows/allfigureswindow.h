// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace orvinel
{

class Settings;

// All sixteen figures at a glance, in two rows of eight frames.
class AllFiguresWindow : public QWidget
{
    Q_OBJECT
public:
    // The figures are named in the language of the settings.
    explicit AllFiguresWindow(const Settings& settings, QWidget* parent = nullptr);
};


} // namespace orvinel
