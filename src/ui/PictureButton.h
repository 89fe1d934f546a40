// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace lumora::ui {

// A picture box that acts when the left mouse button goes down on it. It looks
// like any picture box, but screen readers and other assistive tools see a
// button, which their "press" action presses.
class PictureButton final : public QLabel
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace lumora::ui
