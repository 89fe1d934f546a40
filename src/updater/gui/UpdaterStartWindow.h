// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace lumora::update {

class UpdateController;

// The updater's first window. It is never shown: its creation runs the whole
// update check, which ends the updater on every path.
class UpdaterStartWindow : public QWidget
{
    Q_OBJECT

public:
    explicit UpdaterStartWindow(UpdateController& controller, QWidget* parent = nullptr);
};

} // namespace lumora::update
