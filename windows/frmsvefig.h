#pragma once

#include <QWidget>

namespace orvinel
{

// All sixteen figures at a glance, in two rows of eight frames.
class frmSveFig : public QWidget
{
    Q_OBJECT
public:
    explicit frmSveFig(QWidget* parent = nullptr);
};


} // namespace orvinel
