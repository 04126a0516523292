// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The property under which present stores the role, and from which factory chooses the interface.
constexpr auto RoleProperty = "presentedRole";

class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    // The press action is added to the base actions, so assistive tools can offer it.
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    // Any other action goes to QAccessibleWidget unchanged.
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The widget knows clicks only from the mouse: press and release in its middle.
        const QPointF middle = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(middle);
        // The press carries LeftButton as both the button and the held buttons. The release below
        // holds no buttons, as after a real release.
        QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event at once, through the application's notify.
        QCoreApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

class AccessibleText : public QAccessibleWidget
{
public:
    explicit AccessibleText(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    // The pieces only draw the text; read one by one they would make no sense.
    int childCount() const override { return 0; }
    // There are no children, matching childCount.
    QAccessibleInterface* child(int) const override { return nullptr; }
    // -1 means no child, consistent with there being no children.
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// Qt asks each installed factory for an interface. Returning nullptr leaves the object to Qt's
// default handling, and an unset role property reads as 0, which matches neither case.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (object->property(RoleProperty).toInt()) {
    case QAccessible::Button: return new AccessibleButton(widget);
    case QAccessible::StaticText: return new AccessibleText(widget);
    default: return nullptr;
    }
}

void present(QWidget& widget, QAccessible::Role role)
{
    // A static local is initialised only once, so the factory is installed on the first call
    // alone.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
    widget.setProperty(RoleProperty, role);
    // An interface made before, while a screen reader was listening, gives way to the new one.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&widget);
    // Deleting an interface whose role no longer matches makes the next query go through factory,
    // which builds one for the new role.
    if (before && before->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

} // namespace

void presentAsButton(QWidget& widget, const QString& name)
{
    present(widget, QAccessible::Button);
    // The name is set after the role, on whichever interface present left in place.
    widget.setAccessibleName(name);
}

void presentAsText(QWidget& widget)
{
    present(widget, QAccessible::StaticText);
}
