// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextBox.h"

#include "ui/TextBoxAccessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace lumora::ui {

namespace {

// The space a line edit leaves between its contents and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// What an input method is told of the text around the cursor, on either side.
constexpr int kSurrounding = 1024;

// The editing menu speaks Qt's own words for it, in Qt's translations, as a
// line edit's does.
const char* const kQtLineEdit = "QLineEdit";

QString menuText(const char* words, std::optional<QKeySequence::StandardKey> key = std::nullopt)
{
    QString text = QCoreApplication::translate(kQtLineEdit, words);
    if (key && QGuiApplication::styleHints()->showShortcutsInContextMenus())
        text += u'\t' + QKeySequence(*key).toString(QKeySequence::NativeText);
    return text;
}

// A key that types its text: printable, and not a shortcut (AltGr is).
bool typesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    // Joiners and direction marks, which some keyboards give with Ctrl+Shift.
    if (c.category() == QChar::Other_Format)
        return true;
    if (event.modifiers() == Qt::ControlModifier ||
        event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The position in a text after an edit of [at, at + removed) into inserted
// characters, for a position taken before it.
int throughEdit(int position, int at, int removed, int inserted)
{
    if (position <= at)
        return position;
    if (position >= at + removed)
        return position - removed + inserted;
    return at;
}

void announce(QAccessibleEvent&& event)
{
    QAccessible::updateAccessibility(&event);
}

} // namespace

TextBox::TextBox(QWidget* parent) : QWidget(parent)
{
    useAccessibleTextBoxes();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_MacShowFocusRect);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    // The roles a style sheet's colours and a palette's text and base give.
    setForegroundRole(QPalette::Text);
    setBackgroundRole(QPalette::Base);
}

TextBox::~TextBox() = default;

// ---- The text, the cursor and the selection ------------------------------

void TextBox::writeText(const QString& text)
{
    writeTextSilently(text);
    emit textChangedEvent(m_text);
}

void TextBox::writeTextSilently(const QString& text)
{
    m_keptSelection.reset();
    if (!m_composition.text.isEmpty())
        QGuiApplication::inputMethod()->reset();
    m_composition = {};
    const QString old = std::exchange(m_text, text);
    m_cursor = m_anchor = int(m_text.size());
    m_undo.clear();
    m_redo.clear();
    separate();
    placeView({}, true);
    if (QAccessible::isActive())
        announce(QAccessibleTextUpdateEvent(this, 0, old, m_text));
    changed();
}

void TextBox::setCursorPosition(int position)
{
    if (position <= m_text.size())
        moveCursor(std::max(position, 0), false);
}

QString TextBox::selectedText() const
{
    return hasSelectedText() ? m_text.mid(selectionStart(), selectionEnd() - selectionStart())
                             : QString();
}

int TextBox::selectionStart() const
{
    return hasSelectedText() ? std::min(m_cursor, m_anchor) : -1;
}

int TextBox::selectionEnd() const
{
    return hasSelectedText() ? std::max(m_cursor, m_anchor) : -1;
}

void TextBox::setSelection(int start, int length)
{
    commitComposition();
    const int size = int(m_text.size());
    if (start < 0 || start > size)
        return;
    const ViewAnchor before = viewAnchor();
    const int end = std::clamp(start + length, 0, size);
    if (end != m_cursor)
        separate();
    m_anchor = length == 0 ? end : start;
    m_cursor = end;
    placeView(before, false);
    changed();
}

void TextBox::selectAll()
{
    setSelection(0, int(m_text.size()));
}

void TextBox::deselect()
{
    if (!hasSelectedText())
        return;
    m_anchor = m_cursor;
    changed();
}

void TextBox::moveCursor(int position, bool mark)
{
    commitComposition();
    const ViewAnchor before = viewAnchor();
    if (position != m_cursor)
        separate();
    m_cursor = std::clamp(position, 0, int(m_text.size()));
    if (!mark)
        m_anchor = m_cursor;
    placeView(before, false);
    changed();
}

// A step of the cursor from position, within the part laid out around it.
int TextBox::stepFrom(int position, bool forward, QTextLayout::CursorMode mode)
{
    ensureLaidOut(position);
    int next =
        forward ? m_window.nextPosition(position, mode) : m_window.previousPosition(position, mode);
    // A word longer than the part: the step goes on in the next part.
    for (int more = 0; more < 64; ++more) {
        const bool atCut = forward ? next == m_window.end() && next < m_text.size()
                                   : next == m_window.start() && next > 0;
        if (!atCut || next == position)
            break;
        layOutAround(next);
        const int further =
            forward ? m_window.nextPosition(next, mode) : m_window.previousPosition(next, mode);
        if (further == next || mode == QTextLayout::SkipCharacters)
            break;
        next = further;
    }
    return next;
}

void TextBox::moveByCharacters(int steps, bool mark)
{
    const ViewAnchor before = viewAnchor();
    int position = m_cursor;
    for (; steps > 0; --steps)
        position = stepFrom(position, true, QTextLayout::SkipCharacters);
    for (; steps < 0; ++steps)
        position = stepFrom(position, false, QTextLayout::SkipCharacters);
    if (position != m_cursor)
        separate();
    m_cursor = position;
    if (!mark)
        m_anchor = m_cursor;
    placeView(before, false);
    changed();
}

void TextBox::moveByWords(bool forward, bool mark)
{
    const ViewAnchor before = viewAnchor();
    const int position = stepFrom(m_cursor, forward, QTextLayout::SkipWords);
    if (position != m_cursor)
        separate();
    m_cursor = position;
    if (!mark)
        m_anchor = m_cursor;
    placeView(before, false);
    changed();
}

// The word at a position, selected; the blanks after it are not.
void TextBox::selectWordAt(int position)
{
    const int next = std::min(position + 1, int(m_text.size()));
    const int start = stepFrom(next, false, QTextLayout::SkipWords);
    int end = stepFrom(start, true, QTextLayout::SkipWords);
    while (end > position && end > start && m_text.at(end - 1).isSpace())
        --end;
    moveCursor(start, false);
    moveCursor(end, true);
}

// ---- Edits ----------------------------------------------------------------

void TextBox::replace(int at, int length, const QString& inserted, EditKind kind)
{
    const int size = int(m_text.size());
    at = std::clamp(at, 0, size);
    length = std::clamp(length, 0, size - at);
    if (length == 0 && inserted.isEmpty())
        return;
    ViewAnchor before = viewAnchor();
    before.position = throughEdit(before.position, at, length, int(inserted.size()));
    const QString removed = m_text.mid(at, length);
    Edit edit{at, removed, inserted, m_cursor, m_anchor};
    m_text.replace(at, length, inserted);
    m_cursor = m_anchor = at + int(inserted.size());
    m_redo.clear();
    // Typing, deleting back and deleting forward each run on into one step
    // until the cursor moves or the kind of edit changes.
    if (m_undo.empty() || m_separated || kind == EditKind::Command || kind != m_lastKind)
        m_undo.emplace_back();
    std::vector<Edit>& step = m_undo.back();
    Edit* last = step.empty() ? nullptr : &step.back();
    if (last && kind == EditKind::Typing && edit.removed.isEmpty() &&
        edit.at == last->at + last->inserted.size()) {
        last->inserted += edit.inserted;
    } else if (last && kind == EditKind::Backspace && edit.at + edit.removed.size() == last->at) {
        last->removed.prepend(edit.removed);
        last->at = edit.at;
    } else if (last && kind == EditKind::Delete && edit.at == last->at) {
        last->removed += edit.removed;
    } else {
        step.push_back(std::move(edit));
    }
    m_lastKind = kind;
    m_separated = kind == EditKind::Command;
    if (QAccessible::isActive()) {
        if (removed.isEmpty())
            announce(QAccessibleTextInsertEvent(this, at, inserted));
        else if (inserted.isEmpty())
            announce(QAccessibleTextRemoveEvent(this, at, removed));
        else
            announce(QAccessibleTextUpdateEvent(this, at, removed, inserted));
    }
    placeView(before, true);
    changed();
    emit textChangedEvent(m_text);
}

void TextBox::insert(const QString& text)
{
    if (hasSelectedText())
        replace(selectionStart(), selectionEnd() - selectionStart(), text, EditKind::Typing);
    else
        replace(m_cursor, 0, text, EditKind::Typing);
}

void TextBox::deleteSelected()
{
    if (hasSelectedText()) {
        replace(selectionStart(), selectionEnd() - selectionStart(), QString(), EditKind::Command);
        separate();
    }
}

void TextBox::cut()
{
    if (!hasSelectedText())
        return;
    copy();
    deleteSelected();
}

void TextBox::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextBox::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    separate();
    insert(pasted);
    separate();
}

void TextBox::copyToSelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void TextBox::apply(const std::vector<Edit>& step, bool backwards)
{
    ViewAnchor before = viewAnchor();
    for (std::size_t i = 0; i < step.size(); ++i) {
        const Edit& edit = backwards ? step[step.size() - 1 - i] : step[i];
        const QString& out = backwards ? edit.inserted : edit.removed;
        const QString& in = backwards ? edit.removed : edit.inserted;
        before.position = throughEdit(before.position, edit.at, int(out.size()), int(in.size()));
        m_text.replace(edit.at, out.size(), in);
        if (backwards) {
            m_cursor = edit.cursorBefore;
            m_anchor = edit.anchorBefore;
        } else {
            m_cursor = m_anchor = edit.at + int(in.size());
        }
        if (QAccessible::isActive())
            announce(QAccessibleTextUpdateEvent(this, edit.at, out, in));
    }
    separate();
    placeView(before, true);
    changed();
    emit textChangedEvent(m_text);
}

void TextBox::undo()
{
    commitComposition();
    if (m_undo.empty())
        return;
    std::vector<Edit> step = std::move(m_undo.back());
    m_undo.pop_back();
    apply(step, true);
    m_redo.push_back(std::move(step));
}

void TextBox::redo()
{
    commitComposition();
    if (m_redo.empty())
        return;
    std::vector<Edit> step = std::move(m_redo.back());
    m_redo.pop_back();
    apply(step, false);
    m_undo.push_back(std::move(step));
}

void TextBox::commitComposition()
{
    if (m_composition.at < 0)
        return;
    QGuiApplication::inputMethod()->commit();
    if (m_composition.at < 0)
        return;
    // An input method that did not commit loses what it was composing.
    const ViewAnchor before = viewAnchor();
    m_composition = {};
    placeView(before, true);
    changed();
}

// ---- The part laid out and the scroll -------------------------------------

Qt::LayoutDirection TextBox::paragraphDirection() const
{
    if (m_text.isEmpty())
        return QGuiApplication::inputMethod()->inputDirection();
    return m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextBox::layOutAround(int position)
{
    m_window.layOut(m_text, position, font(), paragraphDirection(), 2 * std::max(lineWidth(), 1),
                    m_composition);
}

void TextBox::ensureLaidOut(int position)
{
    if (!m_window.covers(position, lineWidth() + 8)) {
        const ViewAnchor before = viewAnchor();
        layOutAround(position);
        if (before.position >= 0 && m_window.sideOf(before.position) == 0)
            m_scroll = qRound(m_window.xOf(before.position)) - before.offset;
    }
}

TextBox::ViewAnchor TextBox::viewAnchor() const
{
    if (!m_window.isLaidOut())
        return {};
    const int position = m_window.positionAt(m_scroll);
    return {position, qRound(m_window.xOf(position)) - m_scroll};
}

// Lays out the part around the cursor when it changed or no longer shows it,
// and scrolls as a line edit does: the text where it was, unless the cursor
// would leave the view or the view would show space beyond the text's end.
void TextBox::placeView(ViewAnchor anchor, bool textChanged)
{
    const int start = m_window.start();
    const bool wasLaidOut = m_window.isLaidOut();
    if (textChanged || !m_window.covers(m_cursor, lineWidth() + 8))
        layOutAround(m_cursor);
    std::optional<double> scroll;
    if (!textChanged && wasLaidOut && m_window.start() == start && anchor.position >= 0) {
        scroll = m_scroll;
    } else if (anchor.position >= 0) {
        const int side = m_window.sideOf(anchor.position);
        if (side == 0)
            scroll = qRound(m_window.xOf(anchor.position)) - anchor.offset;
        else
            scroll = side < 0 ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
    } else {
        scroll = m_window.holdsLeftEnd() ? 0.0 : -std::numeric_limits<double>::infinity();
    }
    clampScroll(scroll);
}

void TextBox::clampScroll(std::optional<double> scroll)
{
    const int width = lineWidth();
    const int cursorX = qRound(m_window.xOf(m_cursor, m_composition.at >= 0));
    const bool whole = m_window.holdsLeftEnd() && m_window.holdsRightEnd();
    const int used = m_window.width() + 1;
    double s = scroll.value_or(0);
    if (whole && used <= width) {
        // A text that fits: at the left, or at the right when it reads from the right.
        s = paragraphDirection() == Qt::RightToLeft ? used - width + 1 : 0;
    } else if (cursorX - s >= width) {
        s = cursorX - width + 1;
    } else if (cursorX - s < 0 && (!m_window.holdsRightEnd() || s < used)) {
        s = cursorX;
    } else if (m_window.holdsRightEnd() && used - s < width) {
        s = used - width + 1;
    } else if (m_window.holdsLeftEnd()) {
        s = std::max(0.0, s);
    }
    m_scroll = std::isfinite(s) ? int(s) : 0;
}

// ---- Geometry and painting ------------------------------------------------

void TextBox::initStyleOption(QStyleOptionFrame& option) const
{
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

QRect TextBox::lineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = std::max(m_window.inkHeight(), fontMetrics().height());
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
            height};
}

// Where the part's layout is drawn from: the baseline stays where the
// font's is whatever the scripts of the part.
QPoint TextBox::textOrigin() const
{
    return lineRect().topLeft() - QPoint(m_scroll, m_window.ascent() - fontMetrics().ascent());
}

int TextBox::xToPosition(int x) const
{
    return m_window.positionAt(x - textOrigin().x());
}

std::optional<int> TextBox::xOfPosition(int position) const
{
    if (!m_window.isLaidOut() || m_window.sideOf(position) != 0)
        return std::nullopt;
    return textOrigin().x() + qRound(m_window.xOf(position));
}

int TextBox::positionAtX(int x) const
{
    return xToPosition(x);
}

QRect TextBox::cursorRectangle() const
{
    const QPoint origin = textOrigin();
    const int x = qRound(m_window.xOf(m_cursor, m_composition.at >= 0));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return {origin.x() + x - 5, origin.y(), width + 9, m_window.height() + 1};
}

void TextBox::paintEvent(QPaintEvent*)
{
    if (!m_window.isLaidOut())
        placeView({}, true);
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    const QPalette& colours = palette();
    painter.setPen(colours.text().color());
    QTextCharFormat selected;
    selected.setBackground(colours.brush(QPalette::Highlight));
    selected.setForeground(colours.brush(QPalette::HighlightedText));
    const QPoint origin = textOrigin();
    m_window.draw(painter, origin, std::min(m_cursor, m_anchor), std::max(m_cursor, m_anchor),
                  selected, contents);
    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const bool cursorShown =
        m_cursorShown && !m_hideCursor &&
        (!hasSelectedText() ||
         style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this));
    if (cursorShown && m_blinkOn)
        m_window.drawCursor(painter, origin, m_cursor, m_composition.at >= 0, cursorWidth);
    if (m_dropCursor >= 0 && m_window.sideOf(m_dropCursor) == 0)
        m_window.drawCursor(painter, origin, m_dropCursor, false, cursorWidth);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_window.isLaidOut()) {
        const ViewAnchor before = viewAnchor();
        placeView(before, !m_window.covers(m_cursor, lineWidth() + 8));
    }
}

void TextBox::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        if (m_window.isLaidOut())
            placeView(viewAnchor(), true);
        update();
        break;
    case QEvent::ActivationChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

QSize TextBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TextBox::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

void TextBox::changed()
{
    restartBlinking();
    update();
    updateMicroFocus();
    if (QAccessible::isActive()) {
        if (hasSelectedText()) {
            QAccessibleTextSelectionEvent selection(this, selectionStart(), selectionEnd());
            selection.setCursorPosition(m_cursor);
            QAccessible::updateAccessibility(&selection);
        } else {
            announce(QAccessibleTextCursorEvent(this, m_cursor));
        }
    }
}

void TextBox::restartBlinking()
{
    m_blink.stop();
    m_blinkOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime >= 2)
        m_blink.start(flashTime / 2, this);
}

void TextBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_blinkOn = !m_blinkOn;
        update();
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    }
    QWidget::timerEvent(event);
}

// ---- Keys -------------------------------------------------------------------

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys the box edits with are its own, not the window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        using Key = QKeySequence::StandardKey;
        for (const Key own : {Key::Copy,
                              Key::Paste,
                              Key::Cut,
                              Key::Redo,
                              Key::Undo,
                              Key::MoveToNextWord,
                              Key::MoveToPreviousWord,
                              Key::MoveToStartOfLine,
                              Key::MoveToEndOfLine,
                              Key::MoveToStartOfDocument,
                              Key::MoveToEndOfDocument,
                              Key::SelectNextWord,
                              Key::SelectPreviousWord,
                              Key::SelectStartOfLine,
                              Key::SelectEndOfLine,
                              Key::SelectStartOfBlock,
                              Key::SelectEndOfBlock,
                              Key::SelectStartOfDocument,
                              Key::SelectEndOfDocument,
                              Key::SelectAll,
                              Key::DeleteCompleteLine}) {
            if (key->matches(own)) {
                key->accept();
                return true;
            }
        }
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
            modifiers == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Delete:
            case Qt::Key_Backspace:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Left:
            case Qt::Key_Right:
                key->accept();
                return true;
            default:
                if (key->key() < Qt::Key_Escape) {
                    key->accept();
                    return true;
                }
            }
        }
    }
    return QWidget::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        // Enter belongs to the window (确定); what is being composed is taken first.
        QGuiApplication::inputMethod()->commit();
        event->ignore();
        return;
    }
    const bool rtl = paragraphDirection() == Qt::RightToLeft;
    const int forward = rtl ? -1 : 1; // the step of the key pointing right
    bool known = true;
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        if (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
            event->key() == Qt::Key_Insert) {
            separate();
            insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
            separate();
        } else {
            paste();
        }
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        setSelection(m_cursor, int(m_text.size()) - m_cursor);
        cut();
    } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
               event->matches(QKeySequence::MoveToStartOfBlock)) {
        moveCursor(0, false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
               event->matches(QKeySequence::MoveToEndOfBlock)) {
        moveCursor(int(m_text.size()), false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) ||
               event->matches(QKeySequence::SelectStartOfBlock)) {
        moveCursor(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) ||
               event->matches(QKeySequence::SelectEndOfBlock)) {
        moveCursor(int(m_text.size()), true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        if (hasSelectedText())
            moveCursor(selectionEnd(), false);
        else
            moveByCharacters(forward, false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        moveByCharacters(forward, true);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (hasSelectedText())
            moveCursor(selectionStart(), false);
        else
            moveByCharacters(-forward, false);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        moveByCharacters(-forward, true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        moveByWords(!rtl, false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        moveByWords(rtl, false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        moveByWords(!rtl, true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        moveByWords(rtl, true);
    } else if (event->matches(QKeySequence::Delete)) {
        if (hasSelectedText())
            deleteSelected();
        else
            replace(m_cursor, stepFrom(m_cursor, true, QTextLayout::SkipCharacters) - m_cursor,
                    QString(), EditKind::Delete);
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        // The word's end marked from the cursor, as a line edit does, even
        // from inside a selection.
        moveByWords(true, true);
        deleteSelected();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        moveByWords(false, true);
        deleteSelected();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        cut();
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier)) {
        if (hasSelectedText()) {
            deleteSelected();
        } else if (m_cursor > 0) {
            // One character of the text back, a surrogate pair whole: a
            // combining mark goes alone.
            const bool pair = m_cursor > 1 && m_text.at(m_cursor - 1).isLowSurrogate() &&
                              m_text.at(m_cursor - 2).isHighSurrogate();
            const int length = pair ? 2 : 1;
            replace(m_cursor - length, length, QString(), EditKind::Backspace);
        }
    } else {
        known = false;
    }
    if (known) {
        copyToSelection();
        event->accept();
    } else if (typesText(*event)) {
        insert(event->text());
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- Input methods ----------------------------------------------------------

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString& commit = event->commitString();
    const bool input = !commit.isEmpty() || event->preeditString() != m_composition.text ||
                       event->replacementLength() > 0;
    // What the event makes of the text, as one change.
    QString text = m_text;
    int cursor = m_cursor;
    int anchor = m_anchor;
    if (input && cursor != anchor) {
        const int from = std::min(cursor, anchor);
        text.remove(from, std::abs(cursor - anchor));
        cursor = anchor = from;
    }
    int after = cursor;
    if (event->replacementStart() <= 0)
        after +=
            int(commit.size()) - std::min(-event->replacementStart(), event->replacementLength());
    const int at = std::clamp(cursor + event->replacementStart(), 0, int(text.size()));
    if (event->replacementLength() > 0)
        text.remove(at, std::min(event->replacementLength(), int(text.size()) - at));
    if (!commit.isEmpty()) {
        text.insert(at, commit);
        cursor = at + int(commit.size());
    } else {
        cursor = std::clamp(after, 0, int(text.size()));
    }
    anchor = cursor;
    LineWindow::Composition composition;
    m_hideCursor = false;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            cursor = std::clamp(attribute.start + attribute.length, 0, int(text.size()));
            anchor = attribute.length ? std::clamp(attribute.start, 0, int(text.size())) : cursor;
        }
    }
    if (!event->preeditString().isEmpty()) {
        composition.at = cursor;
        composition.text = event->preeditString();
        composition.cursor = int(composition.text.size());
        for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor) {
                composition.cursor = std::clamp(attribute.start, 0, int(composition.text.size()));
                m_hideCursor = attribute.length == 0;
            } else if (attribute.type == QInputMethodEvent::TextFormat) {
                const QTextCharFormat format =
                    qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
                if (format.isValid())
                    composition.formats.append({attribute.start, attribute.length, format});
            }
        }
    }

    // The change of the text as the least replacement, through the edits'
    // one path: it raises textChangedEvent once and undo takes it back.
    if (text != m_text) {
        const int oldSize = int(m_text.size());
        const int newSize = int(text.size());
        int prefix = 0;
        while (prefix < oldSize && prefix < newSize && m_text.at(prefix) == text.at(prefix))
            ++prefix;
        int suffix = 0;
        while (suffix < oldSize - prefix && suffix < newSize - prefix &&
               m_text.at(oldSize - 1 - suffix) == text.at(newSize - 1 - suffix))
            ++suffix;
        m_composition = {};
        replace(prefix, oldSize - prefix - suffix, text.mid(prefix, newSize - prefix - suffix),
                EditKind::Typing);
    }
    const ViewAnchor before = viewAnchor();
    m_cursor = cursor;
    m_anchor = anchor;
    m_composition = composition;
    placeView(before, true);
    changed();
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int from = std::max(0, m_cursor - kSurrounding);
    const int to = std::min(int(m_text.size()), m_cursor + kSurrounding);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRectangle();
    case Qt::ImAnchorRectangle: {
        const std::optional<int> x = xOfPosition(m_anchor);
        if (!x)
            return cursorRectangle();
        const QRect cursor = cursorRectangle();
        return QRect(*x - 5, cursor.y(), cursor.width(), cursor.height());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return m_cursor - from;
    case Qt::ImAnchorPosition:
        return std::clamp(m_anchor, from, to) - from;
    case Qt::ImSurroundingText:
        return m_text.mid(from, to - from);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return std::numeric_limits<int>::max();
    case Qt::ImTextBeforeCursor:
        return m_text.mid(from, m_cursor - from);
    case Qt::ImTextAfterCursor:
        return m_text.mid(m_cursor, to - m_cursor);
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// ---- The mouse --------------------------------------------------------------

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonPressed();
    if (event->button() != Qt::LeftButton)
        return;
    commitComposition();
    const QPoint at = event->position().toPoint();
    if (m_tripleClick.isActive() &&
        (at - m_doubleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveCursor(xToPosition(at.x()), event->modifiers() & Qt::ShiftModifier);
    m_selecting = true;
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_selecting && (event->buttons() & Qt::LeftButton))
        moveCursor(xToPosition(event->position().toPoint().x()), true);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_selecting = false;
        copyToSelection();
    } else if (event->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // The X selection, pasted where the middle button let go.
        const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        moveCursor(xToPosition(event->position().toPoint().x()), false);
        separate();
        insert(pasted);
        separate();
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    commitComposition();
    selectWordAt(xToPosition(event->position().toPoint().x()));
    m_doubleClickAt = event->position().toPoint();
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
    m_selecting = false;
}

QMenu* TextBox::editingMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto entry = [menu](const QString& text, bool enabled, const QString& name,
                              auto handler) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, handler);
    };
    entry(menuText("&Undo", QKeySequence::Undo), isUndoAvailable(), QStringLiteral("edit-undo"),
          [this] { undo(); });
    entry(menuText("&Redo", QKeySequence::Redo), isRedoAvailable(), QStringLiteral("edit-redo"),
          [this] { redo(); });
    menu->addSeparator();
    entry(menuText("Cu&t", QKeySequence::Cut), hasSelectedText(), QStringLiteral("edit-cut"),
          [this] { cut(); });
    entry(menuText("&Copy", QKeySequence::Copy), hasSelectedText(), QStringLiteral("edit-copy"),
          [this] { copy(); });
    entry(menuText("&Paste", QKeySequence::Paste), !QGuiApplication::clipboard()->text().isEmpty(),
          QStringLiteral("edit-paste"), [this] { paste(); });
    entry(menuText("Delete"), hasSelectedText(), QStringLiteral("edit-delete"),
          [this] { deleteSelected(); });
    menu->addSeparator();
    const bool allSelected = selectionStart() == 0 && selectionEnd() == m_text.size();
    entry(menuText("Select All", QKeySequence::SelectAll), !m_text.isEmpty() && !allSelected,
          QStringLiteral("select-all"), [this] { selectAll(); });
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = editingMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- Focus ------------------------------------------------------------------

void TextBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    m_cursorShown = true;
    const auto kept = std::exchange(m_keptSelection, std::nullopt);
    if (kept && !hasSelectedText() && kept->text == m_text) {
        if (kept->cursorAtStart)
            setSelection(kept->start + kept->length, -kept->length);
        else
            setSelection(kept->start, kept->length);
    }
    changed();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    if (hasSelectedText())
        m_keptSelection = KeptSelection{m_text, selectionStart(), int(selectedText().size()),
                                        m_cursor == selectionStart()};
    commitComposition();
    QWidget::focusOutEvent(event);
    // Without focus the selection is hidden; it comes back with the focus.
    deselect();
    m_cursorShown = false;
    m_blink.stop();
    update();
}

// ---- A text dropped on the box ----------------------------------------------

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    m_dropCursor = xToPosition(event->position().toPoint().x());
    update();
}

void TextBox::dragLeaveEvent(QDragLeaveEvent*)
{
    m_dropCursor = -1;
    update();
}

void TextBox::dropEvent(QDropEvent* event)
{
    m_dropCursor = -1;
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull()) {
        event->ignore();
        update();
        return;
    }
    moveCursor(xToPosition(event->position().toPoint().x()), false);
    event->acceptProposedAction();
    separate();
    insert(dropped);
    separate();
}

} // namespace lumora::ui
