// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleWindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace lumora::ui {

namespace {

// Asked for each class from the most derived one up; taken at the first ask,
// before Qt's own factory answers for QWidget. Only a window is taken, every
// other widget is left to Qt.
QAccessibleInterface* windowAsFrame(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void announceWindowsAsFrames()
{
    QAccessible::installFactory(windowAsFrame);
}

} // namespace lumora::ui
