// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/LineWindow.h"

#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QMenu;
class QStyleOptionFrame;

namespace lumora::ui {

// A one-line text box with the event rules of our windows: every change made by
// typing, and every write by the program (even one that leaves the text as it
// was), raises textChangedEvent exactly once, synchronously.
//
// It edits as a line edit does (keys, mouse, clipboard and the X selection,
// undo, input methods, a text dropped on it, the editing menu, a screen
// reader's text interface, right-to-left text) and keeps its text whole, with
// no limit, but lays out only the part around the cursor that it can show
// (LineWindow): a change costs the same in a text of a hundred thousand
// characters as in a short one. It scrolls as the text grows, as a line edit
// does, and looks like one: a style sheet's rules for the class (its border,
// padding and colours) apply.
class TextBox : public QWidget
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    QString text() const { return m_text; }
    // The program's write: textChangedEvent has run when this returns. The
    // cursor goes to the end, the selection and the undo steps are dropped.
    void writeText(const QString& text);
    // The same write without the event, for a text whose handler the
    // program runs later itself.
    void writeTextSilently(const QString& text);

    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return m_cursor != m_anchor; }
    QString selectedText() const;
    int selectionStart() const; // -1 without a selection
    int selectionEnd() const;   // -1 without a selection
    // A negative length selects backwards, leaving the cursor at its start.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    // The reader's edits: each one that changes the text raises
    // textChangedEvent once.
    void insert(const QString& text);
    void cut();
    void copy() const;
    void paste();
    void deleteSelected();
    void undo();
    void redo();
    bool isUndoAvailable() const { return !m_undo.empty(); }
    bool isRedoAvailable() const { return !m_redo.empty(); }

    // The x of a position and the position at an x, in the box's coordinates
    // (what a screen reader asks for); a position the box cannot show has no x.
    std::optional<int> xOfPosition(int position) const;
    int positionAtX(int x) const;
    QRect cursorRectangle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChangedEvent(const QString& text);
    void leftButtonPressed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One change of the text, as undo takes it back.
    struct Edit
    {
        int at = 0;
        QString removed;
        QString inserted;
        int cursorBefore = 0;
        int anchorBefore = 0;
    };
    // The text at the view's left edge and how far that edge is from it, to
    // keep the text in place as the part laid out moves.
    struct ViewAnchor
    {
        int position = -1; // none
        int offset = 0;
    };

    // What an edit was, for the steps of undo.
    enum class EditKind
    {
        Typing,
        Backspace,
        Delete,
        Command
    };
    void replace(int at, int length, const QString& inserted, EditKind kind);
    void apply(const std::vector<Edit>& step, bool backwards);
    void moveCursor(int position, bool mark);
    void moveByCharacters(int steps, bool mark);
    void moveByWords(bool forward, bool mark);
    int stepFrom(int position, bool forward, QTextLayout::CursorMode mode);
    void selectWordAt(int position);
    void separate() { m_separated = true; }
    void commitComposition();

    // The part laid out and the scroll, after every change.
    ViewAnchor viewAnchor() const;
    void placeView(ViewAnchor anchor, bool textChanged);
    void ensureLaidOut(int position);
    void layOutAround(int position);
    void clampScroll(std::optional<double> scroll);
    Qt::LayoutDirection paragraphDirection() const;

    void initStyleOption(QStyleOptionFrame& option) const;
    QRect lineRect() const;
    QPoint textOrigin() const;
    int lineWidth() const { return lineRect().width(); }
    int xToPosition(int x) const;
    void restartBlinking();
    void changed(); // after the cursor, the selection or the text changed
    void copyToSelection() const;
    QMenu* editingMenu();

    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0; // the selection runs from here to the cursor
    LineWindow::Composition m_composition;
    bool m_hideCursor = false;

    mutable LineWindow m_window;
    int m_scroll = 0; // the view's left edge in the part's layout

    // Steps of undo: the edits of one run of typing or of one command.
    std::vector<std::vector<Edit>> m_undo;
    std::vector<std::vector<Edit>> m_redo;
    bool m_separated = true;
    EditKind m_lastKind = EditKind::Command;

    QBasicTimer m_blink;
    bool m_blinkOn = true;
    bool m_cursorShown = false; // with the focus
    bool m_selecting = false;   // dragging out a selection with the mouse
    QBasicTimer m_tripleClick;
    QPoint m_doubleClickAt;
    int m_dropCursor = -1; // where a text dragged over the box would go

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
