// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace lumora::ui {

namespace {

class AccessiblePictureButton final : public QAccessibleWidget
{
public:
    explicit AccessiblePictureButton(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<PictureButton*>(widget())->pressed();
    }
};

QAccessibleInterface* accessiblePictureButton(const QString& className, QObject* object)
{
    if (className != QLatin1String(PictureButton::staticMetaObject.className()))
        return nullptr;
    return new AccessiblePictureButton(static_cast<PictureButton*>(object));
}

} // namespace

PictureButton::PictureButton(QWidget* parent) : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessiblePictureButton);
        return true;
    }();
    static_cast<void>(factoryInstalled);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit pressed();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace lumora::ui
