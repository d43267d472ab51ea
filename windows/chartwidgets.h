// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

class QLabel;
class QSvgRenderer;

namespace orvinel
{

// One circular cell of a house's grid: a filled circle, with a border when it is lit.
class CellShape : public QWidget
{
    Q_OBJECT
public:
    explicit CellShape(QWidget* parent = nullptr);
    void setState(const QColor& fill, bool bordered);
    QColor fill() const { return fill_; }
    bool bordered() const { return bordered_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    bool bordered_ = false;
};

// Sets a label's caption so that no name is cut off: a label too narrow for a word grows
// sideways about its centre within the span it may cover, and only then the text is set a
// little smaller.
void fitCaption(QLabel* label, const QString& caption, int spanLeft, int spanRight);
bool captionFits(const QLabel* label);

// A transparent area that reports clicks (the house areas) or only carries a tooltip.
class ClickArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A small picture that acts as a button, drawn from an SVG so it is crisp at any size.
class ImageButton : public QAbstractButton
{
    Q_OBJECT
public:
    ImageButton(const QString& svgResource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSvgRenderer* renderer_;
    bool hovered_ = false;
};

} // namespace orvinel
