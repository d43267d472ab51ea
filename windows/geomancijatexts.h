#pragma once

#include "languagetable.h"

#include <QString>

#include <array>

namespace orvinel
{

// Everything the main window says, in one language. Empty entries are not set.
struct MainWindowTexts {
    const char* command1;
    std::array<const char*, 3> command3;
    const char* lijeviSvjedok;
    const char* desnisvjedok;
    const char* lblSudac;
    // menu bar
    const char* mnGeom;
    const char* mnuview;
    const char* mnuviewdok;
    const char* mnuTisk;
    const char* mnuJezik;
    const char* mnuSett;
    const char* mnuHelp;
    const char* mnuExit;
    // tooltips
    const char* tipAsk;     // Command1, Command3(0), Command3(1)
    const char* tipProblem; // Command3(2)
    const char* tipLijevi;
    const char* tipDesni;
    const char* tipSudac;
    const char* tipImage1;
    const char* tipImage3;
    const char* tipImage4;
    std::array<const char*, 12> infozoD;
    // held for others
    const char* missingDatabaseMessage;
    const char* houseWord;
    const char* questionPrompt;
    std::array<const char*, 12> houseTitle;
};

const LanguageTable<MainWindowTexts>& mainWindowTexts();

// The texts the window is designed with, kept when the language matches no code.
const MainWindowTexts& mainWindowDesignTexts();

inline QString text(const char* t)
{
    return t ? QString::fromUtf8(t) : QString();
}

} // namespace orvinel
