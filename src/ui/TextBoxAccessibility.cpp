// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextBoxAccessibility.h"

#include "ui/TextBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace lumora::ui {

namespace {

class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        replaceText(0, characterCount(), text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // Selection and cursor.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(clamped(start), clamped(end) - clamped(start));
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // The text.
    QString text(int start, int end) const override
    {
        start = clamped(start);
        end = end < 0 ? characterCount() : clamped(end);
        return start < end ? box()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(box()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const std::optional<int> left = box()->xOfPosition(offset);
        const std::optional<int> right = box()->xOfPosition(offset + 1);
        if (!left || !right)
            return {};
        const QRect line = box()->cursorRectangle();
        const QRect local(std::min(*left, *right), line.top(), std::abs(*right - *left),
                          line.height() - 1);
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local))
            return -1;
        return box()->positionAtX(local.x());
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    // Edits in the reader's name.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        start = clamped(start);
        end = std::max(start, clamped(end));
        box()->setSelection(start, end - start);
        if (start == end)
            box()->setCursorPosition(start);
        box()->insert(text);
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* textBoxFor(const QString& className, QObject* object)
{
    if (className != QLatin1String(TextBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<TextBox*>(object);
    return box ? new AccessibleTextBox(box) : nullptr;
}

} // namespace

void useAccessibleTextBoxes()
{
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFor);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace lumora::ui
