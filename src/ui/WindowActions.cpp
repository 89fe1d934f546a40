// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowActions.h"

#include "ui/Translations.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace lumora::ui {

bool closeOnEscape(QWidget& window, const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier)
        return false;
    window.close();
    return true;
}

QAction* addWindowAction(QWidget& window, const QString& text, const QKeySequence& shortcut,
                         std::function<void()> handler)
{
    auto* action = new QAction(text, &window);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [handler = std::move(handler)] {
        if (handler)
            handler();
    });
    window.addAction(action);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

QAction* addWindowAction(QWidget& window, TextSource text, const QKeySequence& shortcut,
                         std::function<void()> handler)
{
    QAction* action = addWindowAction(window, QString(), shortcut, std::move(handler));
    translateEntry(*action, std::move(text));
    return action;
}

void translateEntry(QAction& entry, TextSource text)
{
    followInterface(static_cast<QObject&>(entry),
                    [&entry, text = std::move(text)] { entry.setText(text()); });
}

void addWindowSeparator(QWidget& window)
{
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addAction(separator);
}

} // namespace lumora::ui
