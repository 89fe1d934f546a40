// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"

#include <QObject>
#include <QString>

#include <functional>

namespace lumora::ui {

// The interface in the reader's language and script: Lumora's own catalogue
// (English; or in Chinese, the generated texts in traditional characters; the
// designs' simplified Chinese is the source and needs none) and Qt's own
// strings (the buttons of message boxes, the menus of text boxes) in the same
// language. Before the application exists the catalogue already answers
// lumora::translate, so that the command line speaks the language too; once
// it exists, call again and every tr() follows. Each call replaces what the
// last one installed. Without Qt's translation files Qt's strings stay as Qt
// has them.
void useInterface(const ReaderChoices& choices);

// The choices the interface shows now.
const ReaderChoices& interfaceChoices();

// Says that the interface changed, after the catalogues for the new choices
// are in place: every window shows its texts again in place.
class InterfaceChanges final : public QObject
{
    Q_OBJECT

signals:
    void changed(const lumora::ReaderChoices& choices);
};
InterfaceChanges& interfaceChanges();

// Runs show at once and again after every change of the interface, for as
// long as owner lives: the way a window or an entry keeps its texts in the
// reader's language and script.
void followInterface(QObject& owner, std::function<void()> show);

// A text of the catalogue, with or without an application: for Qt code that
// runs before the application is made (the command line). lupdate reads
// ui::translate("Context", "source") as it reads tr().
QString translate(const char* context, const char* source);

} // namespace lumora::ui
