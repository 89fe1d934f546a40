// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/WindowPalettes.h"

#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/StatementBox.h"

#include <QApplication>
#include <QPalette>

namespace lumora::hexagram_windows {

namespace {

QPalette windowPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

QPalette statementBoxPalette()
{
    QPalette palette = windowPalette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    // The selection is hidden while the box does not have the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return palette;
}

// A class palette with a role marked as set is copied for every widget that
// takes it; with none marked, every widget shares it.
void setClassPalette(QPalette palette, const char* className)
{
    palette.setResolveMask(0);
    QApplication::setPalette(palette, className);
}

} // namespace

void shareWindowPalettes()
{
    const char* const windowClass = HexagramWindow::staticMetaObject.className();
    // Setting the application's palette drops the palettes of classes.
    if (!QApplication::palette(windowClass).isCopyOf(QApplication::palette()))
        return;
    setClassPalette(windowPalette(), windowClass);
    setClassPalette(statementBoxPalette(), StatementBox::staticMetaObject.className());
}

void useSharedPalette(QWidget& window)
{
    shareWindowPalettes();
    // The palette was looked up while the window was still being made as its
    // base class: it is looked up again as what it is.
    window.setPalette(QPalette());
}

void passWindowColoursOn(QWidget& window)
{
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // What a statement box holds (its view and scroll bars) inherits the
        // box's palette.
        const auto inBox = [&window](const QWidget* widget) {
            for (; widget != nullptr && widget != &window; widget = widget->parentWidget()) {
                if (qobject_cast<const StatementBox*>(widget) != nullptr)
                    return true;
            }
            return false;
        };
        if (control->isWindow() || control->testAttribute(Qt::WA_SetPalette) || inBox(control))
            continue;
        if (!QApplication::palette(control).isCopyOf(QApplication::palette()))
            control->setPalette(white);
    }
}

} // namespace lumora::hexagram_windows
