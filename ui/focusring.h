// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace orvinel
{

// A frame around whichever control inside `area` has the keyboard focus, drawn above its
// neighbours: on a drawn picture the controls are pictures and see-through areas that paint
// no focus of their own, and some lie under others. Push buttons show their own. A control
// whose place another widget covers at times names it as its stand-in (setStandIn); the ring
// goes round the stand-in while that is shown.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    explicit FocusRing(QWidget* area);
    QWidget* target() const { return target_; }
    static void setStandIn(QWidget* control, QWidget* standIn);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
    QPointer<QWidget> standIn_;
};

} // namespace orvinel
