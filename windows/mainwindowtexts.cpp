// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowtexts.h"


#include <QCoreApplication>


namespace orvinel
{

namespace
{

QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::MainWindow", source);
}

} // namespace

// The Croatian captions are the source strings; German and English come from the .ts files.
MainWindowTexts allMainWindowTexts()
{
    MainWindowTexts t;
    t.command1 = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow",
                                              "Postavljam pitanje i zavirujem u zmajevu spilju"));
    t.command3[0] = translated(
        QT_TRANSLATE_NOOP("orvinel::MainWindow", "Kaleidoskop: trenutačni pregled moje situacije"));
    t.command3[1] =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Okolina i poslovni aspekti"));
    t.command3[2] =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Afirmacije: iznova se rađam"));
    t.lijeviSvjedok = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Svjedok prošlosti"));
    t.desnisvjedok = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Svjedok budućnosti"));
    t.lblSudac = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Sudac"));
    t.mnGeom = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Novo pitanje"));
    t.mnuview = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Preglednik figura"));
    t.mnuviewdok = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Preglednik tumačenja"));
    t.saveAction = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Pohrani / Tiskaj"));
    t.mnuJezik = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Promijeni jezik"));
    t.mnuSett = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Postavke"));
    t.mnuHelp = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Pomoć"));
    t.mnuExit = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Kraj"));
    t.tipAsk =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Koncentrirajte se na svoje pitanje!"));
    t.tipProblem =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Koncentrirajte se na svoj problem!"));
    // The witness of the past speaks of past events, the one of the future of future ones.
    t.tipLijevi =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Utjecaj proteklih događaja"));
    t.tipDesni = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Utjecaj budućih događaja"));
    t.tipSudac = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow",
                                              "Savjetuje, ukazuje na bitno, daje duhovnu potporu"));
    t.tipImage1 = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Aktiviraj preglednik"));
    t.tipImage3 = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Postavke"));
    t.tipImage4 = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Pomoć"));
    t.infozoD[0] = translated(
        QT_TRANSLATE_NOOP("orvinel::MainWindow", "Stav, rođenje, osobnost, sudbina, izgled"));
    t.infozoD[1] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow",
                                                "Poslovne transakcije, bogatstvo, imovina, novac"));
    t.infozoD[2] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Obrazovanje, novosti, studij, savjeti, susjedi, pisma"));
    t.infozoD[3] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Roditelji, nasljedstvo, roditeljski dom, kraj stvari"));
    t.infozoD[4] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Djeca, trudnoća, zadovoljstvo, ljubavne afere, pustolovine"));
    t.infozoD[5] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Zdravlje, bolest, posluga, svakodnevni život, hrana"));
    t.infozoD[6] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Brak, poslovni partneri, otvoreni neprijatelji, pravo, ugovori"));
    t.infozoD[7] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Smrt, patnja, opasnosti"));
    t.infozoD[8] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Putovanja, religija, spiritualnost, znanost, strane zemlje"));
    t.infozoD[9] = translated(
        QT_TRANSLATE_NOOP("orvinel::MainWindow",
                          "Poslovna karijera, autoritet, poslodavac, društveni položaj, posao"));
    t.infozoD[10] = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Prijatelji, nade i želje, potpora, odabrani ljudi, radost"));
    t.infozoD[11] = translated(
        QT_TRANSLATE_NOOP("orvinel::MainWindow", "Tajne, problemi, ograničenja, porazi, bolnica"));
    t.missingDatabaseMessage = translated(
        QT_TRANSLATE_NOOP("orvinel::MainWindow", "Ne mogu pronaći bazu podataka za ovaj jezik!"));
    t.houseWord = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Kuća"));
    t.questionPrompt = translated(QT_TRANSLATE_NOOP(
        "orvinel::MainWindow", "Koje ste pitanje postavili na početku ove sesije?"));
    t.houseTitle[0] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Ovan (Prva majka)"));
    t.houseTitle[1] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Bik (Prva kći)"));
    t.houseTitle[2] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Blizanci (Prvi nećak)"));
    t.houseTitle[3] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Rak (Četvrta majka)"));
    t.houseTitle[4] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Lav (Četvrta kći)"));
    t.houseTitle[5] =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Djevica (Četvrti nećak)"));
    t.houseTitle[6] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Vaga (Treća majka)"));
    t.houseTitle[7] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Škorpion (Treća kći)"));
    t.houseTitle[8] =
        translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Strijelac (Treći nećak)"));
    t.houseTitle[9] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Jarac (Druga majka)"));
    t.houseTitle[10] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Vodenjak (Druga kći)"));
    t.houseTitle[11] = translated(QT_TRANSLATE_NOOP("orvinel::MainWindow", "Ribe (Drugi nećak)"));
    return t;
}

MainWindowTexts mainWindowTexts(bool languageMatched)
{
    MainWindowTexts t = allMainWindowTexts();
    if (languageMatched) return t;
    // As designed: the Croatian captions and image tooltips, nothing else.
    t.tipAsk = t.tipProblem = t.tipLijevi = t.tipDesni = t.tipSudac = QString();
    t.infozoD = {};
    t.missingDatabaseMessage = t.houseWord = t.questionPrompt = QString();
    t.houseTitle = {};
    return t;
}

} // namespace orvinel
