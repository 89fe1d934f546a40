// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowActions.h"

#include "ui/Translations.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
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

namespace {

class WindowMenuFromKeys final : public QObject
{
public:
    explicit WindowMenuFromKeys(QWidget& control) : QObject(&control), m_control(control)
    {
        control.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_control || event->type() != QEvent::ContextMenu ||
            static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        const QList<QAction*> entries = m_control.window()->actions();
        if (entries.isEmpty())
            return false;
        QMenu menu(&m_control);
        menu.addActions(entries);
        menu.exec(m_control.mapToGlobal(QPoint(0, m_control.height())));
        return true;
    }

private:
    QWidget& m_control;
};

} // namespace

void openWindowMenuFromKeys(QWidget& control)
{
    new WindowMenuFromKeys(control);
}

void addWindowSeparator(QWidget& window)
{
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addAction(separator);
}

} // namespace lumora::ui
