// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr auto ButtonProperty = "presentedAsButton";

class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The widget knows clicks only from the mouse: press and release in its middle.
        const QPointF middle = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(middle);
        QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* buttonFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(ButtonProperty).toBool())
        return new AccessibleButton(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void presentAsButton(QWidget& widget, const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    Q_UNUSED(installed)
    widget.setProperty(ButtonProperty, true);
    // An interface made before, while a screen reader was listening, gives way to the button.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&widget);
    if (before && before->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    widget.setAccessibleName(name);
}
