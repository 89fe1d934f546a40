// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

namespace lumora::ui {

// Escape without modifiers closes the window. For a window's keyPressEvent,
// which the key reaches only when the focused control does not take it
// itself; true when the key was taken.
bool closeOnEscape(QWidget& window, const QKeyEvent& event);

// An entry of the window's context menu, with a shortcut that works anywhere
// in the window (none when shortcut is empty). The window's designed controls
// stay as they are; the entries are what its right-click menu offers.
QAction* addWindowAction(QWidget& window, const QString& text, const QKeySequence& shortcut,
                         std::function<void()> handler);
// The same with a text that follows the interface: text() gives it in the
// reader's language and script, now and after every change, e.g.
//   [] { return QCoreApplication::translate("Menu", "研读"); }
using TextSource = std::function<QString()>;
QAction* addWindowAction(QWidget& window, TextSource text, const QKeySequence& shortcut,
                         std::function<void()> handler);
// An entry's text, kept in the interface's language as above.
void translateEntry(QAction& entry, TextSource text);

// The Menu key and Shift+F10 in control open the window's own menu (its
// entries), where a text box would open its editing menu; the mouse's right
// button keeps the control's own.
void openWindowMenuFromKeys(QWidget& control);

// A line between groups of the window's context-menu entries.
void addWindowSeparator(QWidget& window);

} // namespace lumora::ui
