// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picturefile.h"
#include "shieldpicture.h"

#include <QPixmap>
#include <QWidget>

namespace orvinel
{

// The analysis drawn on the classical shield. Its figures are children on the accessibility
// bus, each with its house, name and what the analysis found there.
class ShieldWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShieldWidget(QWidget* parent = nullptr);

    // The chart and what its analysis found, named in the language given.
    void setChart(const analysis::HouseCodes& codes, const analysis::ChartAnalysis& found,
                  const QString& languageCode);
    const shield::Picture& picture() const { return picture_; }
    // The colour the figures are drawn in (the user's setting), from the next chart on.
    void setFigureColour(const QColor& colour) { figureColour_ = colour; }

    // The words of the picture in a language, for the picture kept in a file or a report too.
    static shield::Labels labelsFor(const analysis::HouseCodes& codes,
                                    const analysis::ChartAnalysis& found,
                                    const QString& languageCode);
    // The shield as a report carries it: the analysis for that house (0: none chosen), drawn
    // at print resolution; the options choose the placement and the reconciler (the program's
    // own by default).
    static QImage reportPicture(const analysis::HouseCodes& codes, int quesited,
                                const QString& languageCode, const QColor& figureColour,
                                const analysis::Options& options = {});
    // What a reader says for the figure of house 1..15, shield::kReconciler or a niece drawn
    // apart (shield::kNiece + 1..4, under the Fourth Book's placement); empty when the figure
    // is not drawn.
    QString figureText(int house) const;
    // The slots drawn, in the order a reader meets them.
    QList<int> figureSlots() const;
    // Where that figure stands in the widget.
    QRect figureRect(int house) const;

    QSize sizeHint() const override { return {400, 320}; }
    QSize minimumSizeHint() const override { return {250, 200}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        return int(w * shield::designHeight(picture_.found.placement) / shield::kWidth);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    shield::Picture picture_;
    QString language_;
    QColor figureColour_;
    QPixmap figures_; // the figures at the current size; a new house only draws its findings
};

// The shield for a file: its designed size, drawn anew at any resolution.
class ShieldDrawing : public picturefile::Drawing
{
public:
    explicit ShieldDrawing(const shield::Picture& picture) : picture_(picture) {}
    QSizeF size() const override
    {
        return {shield::kWidth, shield::designHeight(picture_.found.placement)};
    }
    void draw(QPainter& painter, const QRectF& target) const override
    {
        shield::paint(painter, target, picture_);
    }

private:
    const shield::Picture& picture_;
};

} // namespace orvinel
