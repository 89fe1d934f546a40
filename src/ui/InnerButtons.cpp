// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InnerButtons.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace lumora::ui {

void enableNamedClearButton(QLineEdit& edit)
{
    edit.setClearButtonEnabled(true);
    for (QToolButton* button : edit.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setAccessibleName(QCoreApplication::translate("lumora::ui", "清除"));
}

void nameExtensionButton(QToolBar& bar)
{
    for (QToolButton* button : bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == nullptr)
            button->setAccessibleName(QCoreApplication::translate("lumora::ui", "更多"));
    }
}

} // namespace lumora::ui
