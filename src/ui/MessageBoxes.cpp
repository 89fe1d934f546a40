// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include <QMessageBox>

namespace lumora::ui {

namespace {

MessageBoxes* g_installed = nullptr;

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons);
    box.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

MessageBoxes& MessageBoxes::current()
{
    static QtMessageBoxes real;
    return g_installed ? *g_installed : real;
}

void MessageBoxes::install(MessageBoxes* boxes)
{
    g_installed = boxes;
}

void QtMessageBoxes::warning(const QString& title, const QString& text)
{
    showBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::information(const QString& title, const QString& text)
{
    showBox(QMessageBox::Information, title, text, QMessageBox::Ok);
}

MessageBoxes::Answer QtMessageBoxes::okCancel(const QString& title, const QString& text)
{
    return showBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
                   QMessageBox::Ok
               ? Answer::Ok
               : Answer::Cancel;
}

void QtMessageBoxes::fatalError(const QString& title, const QString& text)
{
    showBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
}

} // namespace lumora::ui
