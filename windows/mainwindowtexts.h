// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace orvinel
{

// Everything the main window says, in the language in force. Empty entries are not set.
struct MainWindowTexts {
    QString command1;
    std::array<QString, 3> command3;
    QString lijeviSvjedok;
    QString desnisvjedok;
    QString lblSudac;
    // menu bar
    QString mnGeom;
    QString mnuview;
    QString mnuviewdok;
    QString saveAction;
    QString mnuJezik;
    QString mnuSett;
    QString mnuHelp;
    QString mnuExit;
    // tooltips
    QString tipAsk;     // Command1, Command3(0), Command3(1)
    QString tipProblem; // the third reading button's
    QString tipLijevi;
    QString tipDesni;
    QString tipSudac;
    QString tipImage1;
    QString tipImage3;
    QString tipImage4;
    std::array<QString, 12> infozoD;
    // held for others
    QString missingDatabaseMessage;
    QString houseWord;
    QString questionPrompt;
    std::array<QString, 12> houseTitle;
};

// Every text of the language in force; the Croatian ones when the language matches none.
MainWindowTexts allMainWindowTexts();

// The main window's texts: when the language matches none, the texts the window is designed
// with, the Croatian captions and nothing else.
MainWindowTexts mainWindowTexts(bool languageMatched);

} // namespace orvinel
