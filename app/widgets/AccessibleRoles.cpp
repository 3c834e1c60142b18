#include "app/widgets/AccessibleRoles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace qm {

namespace {

const char* const roleProperty = "qmAccessibleRole";

// A checkable button as a radio button: its text as its name, checked or
// not, and the press and toggle a screen reader asks for, both a click.
class RadioButtonInterface final : public QAccessibleWidget {
public:
    explicit RadioButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() && name != toggleAction())
            QAccessibleWidget::doAction(name);
        else if (button()->isEnabled())
            button()->click();
    }
};

// A decoration: a separator that is never shown, so that a screen reader's
// review of the screen passes it by.
class DecorationInterface final : public QAccessibleWidget {
public:
    explicit DecorationInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Separator) {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// The role a widget says it has: a plain role, a radio button, or the
// separator of a decoration (NoRole).
QAccessibleInterface* byRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    if (role.toInt() == QAccessible::NoRole)
        return new DecorationInterface(widget);
    if (role.toInt() == QAccessible::RadioButton)
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return new RadioButtonInterface(button);
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

void markRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(byRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(roleProperty, int(role));
    // An interface Qt made before (a screen reader told of the widget's
    // name as it was set up) gives way to one of the role.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    const QAccessible::Role now = role == QAccessible::NoRole ? QAccessible::Separator : role;
    if (made && made->role() != now)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    markRole(widget, role);
}

void hideFromScreenReaders(QWidget* widget)
{
    markRole(widget, QAccessible::NoRole);
}

} // namespace qm
