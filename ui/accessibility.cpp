// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>

namespace orvinel::accessibility
{

namespace
{

const char* const kRole = "orvinelAccessibleRole";

// The value of a control, kept with it.
class ValueHolder : public QObject
{
public:
    ValueHolder(QWidget* widget, const Value& v) : QObject(widget), value(v) {}
    Value value;
};

// A drawn control in the role it plays; a button is pressed as Space presses it.
class DrawnControl : public QAccessibleWidget
{
public:
    DrawnControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || role() != QAccessible::Button) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

class ValueControl : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    ValueControl(QWidget* widget, QAccessible::Role role, const ValueHolder* holder)
        : QAccessibleWidget(widget, role), holder_(holder)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return holder_->value.current(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (holder_->value.set) holder_->value.set(value.toInt());
    }
    QVariant maximumValue() const override { return holder_->value.maximum; }
    QVariant minimumValue() const override { return holder_->value.minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ValueHolder* holder_;
};

// Its value, if it was given one (no meta-object of its own: qobject_cast would take any child).
const ValueHolder* valueOf(const QWidget* widget)
{
    for (QObject* child : widget->children())
        if (const auto* holder = dynamic_cast<const ValueHolder*>(child)) return holder;
    return nullptr;
}

// A window of the program's own: a frame, on the screen only while it is shown. (A plain
// widget made a window was a "filler"; Qt's own interface of a main window could say it was
// showing before it was shown.)
class WindowControl : public QAccessibleWidget
{
public:
    explicit WindowControl(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!widget()->isVisible()) s.invisible = true;
        return s;
    }
};

bool ownWindow(const QString& className, const QWidget* w)
{
    if (!w->isWindow() || className != QLatin1String(w->metaObject()->className()) ||
        !className.startsWith(QLatin1String("orvinel::")))
        return false;
    const QMetaObject* base = w->metaObject()->superClass();
    return base == &QWidget::staticMetaObject || base == &QMainWindow::staticMetaObject;
}

bool ours(QAccessibleInterface* face)
{
    return dynamic_cast<DrawnControl*>(face) || dynamic_cast<ValueControl*>(face) ||
           dynamic_cast<WindowControl*>(face);
}

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (const ValueHolder* holder = valueOf(w))
        return new ValueControl(w, QAccessible::Role(w->property(kRole).toInt()), holder);
    if (const QVariant role = w->property(kRole); role.isValid())
        return new DrawnControl(w, QAccessible::Role(role.toInt()));
    if (ownWindow(className, w)) return new WindowControl(w);
    return nullptr;
}

// Drops what Qt made for the widget before it had a role of ours.
void forget(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face && !ours(face)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

void install()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(factory);
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    install();
    widget->setProperty(kRole, int(role));
    forget(widget);
}

void setValue(QWidget* widget, QAccessible::Role role, const Value& value)
{
    install();
    widget->setProperty(kRole, int(role));
    new ValueHolder(widget, value);
    forget(widget);
}

void valueChanged(QWidget* widget)
{
    const ValueHolder* holder = valueOf(widget);
    if (!holder) return;
    QAccessibleValueChangeEvent event(widget, holder->value.current());
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget* element, const QString& text)
{
    // The same words again must be a change too, or nothing would be said the second time.
    if (element->accessibleDescription() == text) element->setAccessibleDescription(QString());
    element->setAccessibleDescription(text);
}

void recheck(QWidget* window)
{
    install();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    if (face && !ours(face) && ownWindow(QLatin1String(window->metaObject()->className()), window))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace orvinel::accessibility
