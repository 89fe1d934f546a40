// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>

namespace lumora::ui {

// One line of a ListBox: the text shown and the integer value it carries.
class ListBoxItem
{
public:
    ListBoxItem(QString text, int value) : m_text(std::move(text)), m_value(value) {}

    const QString& text() const { return m_text; }
    int value() const { return m_value; }
    bool operator==(const ListBoxItem&) const = default;

private:
    QString m_text;
    int m_value;
};

} // namespace lumora::ui
