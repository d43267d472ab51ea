// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace orvinel
{

// A round point, as large as its box allows and centred in it; a marked one gets a thin outline
// in the text colour.
class OvalPoint : public QWidget
{
    Q_OBJECT
public:
    explicit OvalPoint(QWidget* parent = nullptr);
    void setFill(const QColor& fill);
    void setMarked(bool marked);
    QColor fill() const { return fill_; }
    bool marked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    bool marked_ = false;
};

} // namespace orvinel
