// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QTimer>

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

    // Queued: what a press opens may be modal, and the assistive tool waits
    // for the answer to its request.
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction())
            return;
        auto* button = static_cast<PictureButton*>(widget());
        QTimer::singleShot(0, button, [button] { emit button->pressed(); });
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
