// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextBox.h"

#include <QMouseEvent>

#include <utility>

namespace lumora::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // textEdited covers typing, pasting, cutting and undo, and never fires for
    // setText, so program writes are counted once in writeText.
    connect(this, &QLineEdit::textEdited, this, &TextBox::textChangedEvent);
}

void TextBox::writeText(const QString& text)
{
    m_keptSelection.reset();
    setText(text);
    emit textChangedEvent(text);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonPressed();
    QLineEdit::mousePressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    if (hasSelectedText())
        m_keptSelection = KeptSelection{text(), selectionStart(), int(selectedText().size()),
                                        cursorPosition() == selectionStart()};
    QLineEdit::focusOutEvent(event);
    deselect();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const auto kept = std::exchange(m_keptSelection, std::nullopt);
    if (!kept || hasSelectedText() || kept->text != text())
        return;
    if (kept->cursorAtStart)
        setSelection(kept->start + kept->length, -kept->length);
    else
        setSelection(kept->start, kept->length);
}

} // namespace lumora::ui
