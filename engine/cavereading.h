// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QString>

namespace orvinel
{

// One visit to the dragon's cave, without widgets: the figure and the text drawn by chance,
// the point-by-point reveal that the window's timer drives, and the report's drawing and name.
class RandomSource;

class CaveReading
{
public:
    static constexpr int kFigures = 16;
    static constexpr int kTexts = 4;
    static constexpr int kSpots = 12;

    // Figure number first, then the text choice, each from the program's random source.
    void draw(RandomSource& random);

    int figureNumber() const { return figureNumber_; }
    int textChoice() const { return textChoice_; }
    // The figure under the cave's own numbering; 0 before a draw.
    FigureCode code() const { return FigureTable::byCaveNumber(figureNumber_); }
    // The grid positions of the figure, 3 * row + column from the top left.
    CellSet spots() const { return FigureTable::litCells(code()); }
    // "Via (Put)": the Latin name and, in brackets, the name in the language.
    QString caption(const QString& languageCode) const;

    // The column of the text choice, "z1" to "z4".
    static QString textColumn(int textChoice);
    static QString textQuery(int figureNumber, int textChoice);
    static QString codeQuery(int figureNumber);

    // The reveal: position 0 appears with the draw, then one position per tick.
    void startReveal();
    // Handles the next position; returns it when a spot of the figure became visible, else -1.
    int revealTick();
    int revealCounter() const { return revealCounter_; }
    bool spotShown(int position) const { return shown_.test(position); }
    // True from the twelfth tick on: the name, the text and the back button are out.
    bool opened() const { return revealCounter_ > kSpots - 1; }

private:
    int figureNumber_ = 0;
    int textChoice_ = 0;
    int revealCounter_ = 0;
    CellSet shown_;
};

// The figure as the cave's report writes it: four rows of asterisks and its name.
struct CaveSketch {
    QString name;    // empty until the first report
    QString picture; // rows top first, joined by line breaks, none after the last

    // Takes the drawing and the name of the figure with that code, the name in the language
    // given (the Latin one for a language the table does not know); a code that is no figure
    // leaves both as they were.
    void sketchFigure(int code, const QString& languageCode);
};

} // namespace orvinel
