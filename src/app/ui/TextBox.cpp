#include "app/ui/TextBox.h"

#include <QMouseEvent>

namespace lumora::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // textEdited covers typing, pasting, cutting and undo, and never fires for
    // setText, so program writes are counted once in writeText.
    connect(this, &QLineEdit::textEdited, this, &TextBox::textChangedEvent);
}

void TextBox::writeText(const QString& text)
{
    setText(text);
    emit textChangedEvent(text);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonPressed();
    QLineEdit::mousePressEvent(event);
}

} // namespace lumora::ui
