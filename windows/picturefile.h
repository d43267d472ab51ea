// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;
class QWidget;

// Pictures kept in files: a drawing written as PNG at print resolution or as SVG, saved as
// every file of the program is saved (a failure leaves an existing file as it was).
namespace orvinel
{
class UserDialogs;
}

namespace orvinel::picturefile
{

// Something that draws itself into any rectangle; size() is its size at 96 dots an inch.
class Drawing
{
public:
    virtual ~Drawing() = default;
    virtual QSizeF size() const = 0;
    virtual void draw(QPainter& painter, const QRectF& target) const = 0;
};

// A widget as it shows, its children included: each paints itself at the picture's resolution.
class WidgetDrawing : public Drawing
{
public:
    explicit WidgetDrawing(QWidget& widget) : widget_(widget) {}
    QSizeF size() const override;
    void draw(QPainter& painter, const QRectF& target) const override;

private:
    QWidget& widget_;
};

constexpr int kPrintDpi = 300;

QByteArray png(const Drawing& drawing, int dpi = kPrintDpi);
QByteArray svg(const Drawing& drawing, const QString& title);

// Writes SVG for a name ending in ".svg", PNG otherwise; empty on success, else why not.
QString write(const QString& path, const Drawing& drawing, const QString& title);

// Asks where (PNG or SVG), writes, and tells the user when it fails.
void saveAs(QWidget* parent, UserDialogs& dialogs, const Drawing& drawing, const QString& title);

// "Spremi sliku" in the language in force, with its mnemonic.
QString caption();

} // namespace orvinel::picturefile
