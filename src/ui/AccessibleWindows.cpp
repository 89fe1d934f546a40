// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleWindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QByteArrayView>
#include <QMetaObject>
#include <QWidget>

namespace lumora::ui {

namespace {

// The first class of Qt that an object's class derives from.
const char* qtClassOf(const QMetaObject* meta)
{
    while (meta && QByteArrayView(meta->className()).contains("::"))
        meta = meta->superClass();
    return meta ? meta->className() : "";
}

// Asked for each class from the most derived one up; taken at the first ask,
// before Qt's own factory answers for QWidget. Only a window of Lumora's own
// (a class of its own drawn straight on QWidget) is taken: a button or a box
// is asked for while it is still without a parent, and must stay what Qt
// makes of it, not become a frame.
QAccessibleInterface* windowAsFrame(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (QByteArrayView(qtClassOf(object->metaObject())) != "QWidget" ||
        !QByteArrayView(object->metaObject()->className()).contains("::"))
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
