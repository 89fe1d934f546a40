// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyPageAccessible.h"

#include "study_window/StudyBrowser.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace lumora::study_window {

namespace {

// The place on screen of the text between two of the document's positions:
// from the first to the second on one line, or the lines they span.
QRect placeOnScreen(const StudyBrowser& page, int from, int to)
{
    QTextCursor cursor(page.document());
    cursor.setPosition(from);
    const QRect first = page.cursorRect(cursor);
    cursor.setPosition(to);
    const QRect last = page.cursorRect(cursor);
    QRect place = first.top() == last.top()
                      ? QRect(first.topLeft(),
                              QPoint(std::max(first.left(), last.left()) - 1, first.bottom()))
                      : first.united(last);
    place.moveTopLeft(page.viewport()->mapToGlobal(place.topLeft()));
    return place;
}

class LinkAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    LinkAccessible(StudyBrowser* page, int index) : m_page(page), m_index(index) {}

    const StudyBrowser* page() const { return m_page; }
    int index() const { return m_index; }

    bool isValid() const override
    {
        return m_page && m_index < static_cast<int>(m_page->pageText().links().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_page ? m_page->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_page.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? link().name : QString();
    }
    // A link's text is the page's.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? placeOnScreen(*m_page, link().start, link().end) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.linked = true;
        state.invisible = !m_page->isVisible();
        QRect shown = m_page->viewport()->rect();
        shown.moveTopLeft(m_page->viewport()->mapToGlobal(shown.topLeft()));
        state.offscreen = !shown.intersects(rect());
        const QTextCursor cursor = m_page->textCursor();
        state.focused = m_page->hasFocus() && cursor.selectionStart() == link().start &&
                        cursor.selectionEnd() == link().end;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        if (name == pressAction()) {
            m_page->pressLink(m_index);
        } else if (name == setFocusAction()) {
            // As Tab does: the link selected, the page focused.
            QTextCursor cursor(m_page->document());
            cursor.setPosition(link().start);
            cursor.setPosition(link().end, QTextCursor::KeepAnchor);
            m_page->setTextCursor(cursor);
            m_page->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const PageText::Link& link() const
    {
        return m_page->pageText().links()[static_cast<std::size_t>(m_index)];
    }

    QPointer<StudyBrowser> m_page;
    int m_index = 0;
};

class PageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageAccessible(StudyBrowser* page) : QAccessibleWidget(page, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        state.multiLine = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? pageText().text() : QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + linkCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        return index < widgets ? QAccessibleWidget::child(index)
                               : page()->linkInterface(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const auto* link = dynamic_cast<const LinkAccessible*>(child))
            return link->page() == page() && link->isValid()
                       ? QAccessibleWidget::childCount() + link->index()
                       : -1;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < linkCount(); ++i) {
            QAccessibleInterface* link = page()->linkInterface(i);
            if (link->rect().contains(x, y))
                return link;
        }
        return QAccessibleWidget::childAt(x, y);
    }

    // The text, with the caret and the selection, in the offsets of pageText().
    QString text(int startOffset, int endOffset) const override
    {
        const QString& all = pageText().text();
        const qsizetype from = std::clamp<qsizetype>(startOffset, 0, all.size());
        const qsizetype to =
            endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, from, all.size());
        return all.mid(from, to - from);
    }
    int characterCount() const override { return static_cast<int>(pageText().text().size()); }
    int cursorPosition() const override
    {
        return pageText().offsetOf(page()->textCursor().position());
    }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(pageText().positionOf(position));
        page()->setTextCursor(cursor);
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = page()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = pageText().offsetOf(cursor.selectionStart());
        *endOffset = pageText().offsetOf(cursor.selectionEnd());
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(pageText().positionOf(startOffset));
        cursor.setPosition(pageText().positionOf(endOffset), QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const int position = pageText().positionOf(offset);
        QRect place = placeOnScreen(*page(), position, position + 1);
        if (place.width() <= 1)
            place.setWidth(QFontMetrics(page()->font()).averageCharWidth());
        return place;
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = page()->viewport()->mapFromGlobal(point);
        if (!page()->viewport()->rect().contains(inside))
            return -1;
        return pageText().offsetOf(page()->cursorForPosition(inside).position());
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(pageText().positionOf(startIndex));
        QRect place = page()->cursorRect(cursor);
        cursor.setPosition(pageText().positionOf(endIndex));
        place = place.united(page()->cursorRect(cursor));
        if (place.top() < 0 || place.bottom() > page()->viewport()->height()) {
            QScrollBar* bar = page()->verticalScrollBar();
            bar->setValue(bar->value() + place.top());
        }
    }
    // The page's formats are not told: one run without attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Lines as the page shows them; every other boundary from the text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        if (offset < 0 || offset > characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        std::tie(*startOffset, *endOffset) = lineAt(offset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        const int start = lineAt(std::clamp(offset, 0, characterCount())).first;
        if (start <= 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        std::tie(*startOffset, *endOffset) = lineAt(start - 1);
        return text(*startOffset, *endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        const QString& all = pageText().text();
        const auto [start, end] = lineAt(std::clamp(offset, 0, characterCount()));
        // The next line begins after the break, or where a wrapped line goes on.
        const int next = end < all.size() && all[end] == u'\n' ? end + 1 : end;
        std::pair<int, int> line = next < all.size() ? lineAt(next) : std::pair(-1, -1);
        if (line.first == start && next < all.size())
            line = lineAt(next + 1);
        if (line.first <= start) {
            *startOffset = *endOffset = -1;
            return {};
        }
        std::tie(*startOffset, *endOffset) = line;
        return text(*startOffset, *endOffset);
    }

private:
    StudyBrowser* page() const { return static_cast<StudyBrowser*>(widget()); }
    const PageText& pageText() const { return page()->pageText(); }
    int linkCount() const { return static_cast<int>(pageText().links().size()); }

    // The offsets of the line as laid out on the page that holds offset.
    std::pair<int, int> lineAt(int offset) const
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(pageText().positionOf(offset));
        QTextCursor start = cursor;
        start.movePosition(QTextCursor::StartOfLine);
        QTextCursor end = cursor;
        end.movePosition(QTextCursor::EndOfLine);
        return {pageText().offsetOf(start.position()), pageText().offsetOf(end.position())};
    }
};

QAccessibleInterface* pageInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(StudyBrowser::staticMetaObject.className()))
        return nullptr;
    auto* page = qobject_cast<StudyBrowser*>(object);
    return page ? new PageAccessible(page) : nullptr;
}

} // namespace

void installStudyPageAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(pageInterface);
        return true;
    }();
    (void)installed;
}

bool isStudyPageInterface(const QAccessibleInterface* interface)
{
    return dynamic_cast<const PageAccessible*>(interface) != nullptr;
}

QAccessibleInterface* studyLinkInterface(StudyBrowser* page, int index)
{
    return new LinkAccessible(page, index);
}

} // namespace lumora::study_window
