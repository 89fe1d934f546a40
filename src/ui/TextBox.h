// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <optional>

namespace lumora::ui {

// A one-line text box with the event rules of our windows: every change made by
// typing, and every write by the program (even one that leaves the text as it
// was), raises textChangedEvent exactly once, synchronously.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // The program's write: textChangedEvent has run when this returns.
    void writeText(const QString& text);

signals:
    void textChangedEvent(const QString& text);
    void leftButtonPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct KeptSelection
    {
        QString text;
        int start = 0;
        int length = 0;
        bool cursorAtStart = false;
    };
    std::optional<KeptSelection> m_keptSelection;
};

} // namespace lumora::ui
