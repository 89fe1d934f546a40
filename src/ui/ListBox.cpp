// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListBox.h"

#include "ui/ListBoxModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace lumora::ui {

namespace {

// Items are one line each and as wide as the list; measuring is then free of
// text layout, which a refill would otherwise pay for on every selection.
class ItemHeightDelegate : public QStyledItemDelegate
{
public:
    explicit ItemHeightDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override
    {
        return QSize(m_list->viewport()->width(),
                     option.fontMetrics.height() + m_list->extraItemHeight());
    }

private:
    ListBox* m_list;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), m_model(new ListBoxModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every item is one line of the same font: measuring one serves them all
    // and keeps a refill cheap.
    setUniformItemSizes(true);
    setItemDelegate(new ItemHeightDelegate(this));
}

void ListBox::addItemWithValue(const QString& text, int value)
{
    m_model->append(ListBoxItem(text, value));
}

void ListBox::removeAllItems()
{
    m_model->clear();
}

void ListBox::replaceItems(std::vector<ListBoxItem> items)
{
    // A refill starts without a selection, as after removing every item.
    const QScopedValueRollback programChange(m_programChange, true);
    selectionModel()->clear();
    m_model->replaceAll(std::move(items));
}

void ListBox::selectSilently(int index)
{
    // Silent by design: itemSelectedByUser comes only from the input handlers.
    const QScopedValueRollback programChange(m_programChange, true);
    selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
}

// While a refill's layout is posted, the view would lay out every row at once
// to find the rectangles of the old and the new selection. The posted layout
// repaints the whole viewport anyway, so the selection asks for nothing and
// its scrolling waits for that layout: a keystroke lays out once, when the
// event loop gets to it, and not at every refill on the way.
QRect ListBox::visualRect(const QModelIndex& index) const
{
    return layoutWaits() ? QRect() : QListView::visualRect(index);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    return layoutWaits() ? QRegion() : QListView::visualRegionForSelection(selection);
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (layoutWaits()) {
        m_scrollAfterLayout = index;
        m_scrollHint = hint;
        return;
    }
    QListView::scrollTo(index, hint);
}

void ListBox::doItemsLayout()
{
    m_layoutPosted = false;
    QListView::doItemsLayout();
    if (m_scrollAfterLayout.isValid()) {
        const QModelIndex index = m_scrollAfterLayout;
        m_scrollAfterLayout = QPersistentModelIndex();
        QListView::scrollTo(index, m_scrollHint);
    }
}

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end); // posts a layout
    m_layoutPosted = true;
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QListView::rowsAboutToBeRemoved(parent, start, end); // posts a layout
    m_layoutPosted = true;
}

int ListBox::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int ListBox::selectedItemValue() const
{
    const ListBoxItem* selected = m_model->item(selectedIndex());
    return selected == nullptr ? -1 : selected->value();
}

int ListBox::count() const
{
    return m_model->rowCount();
}

const ListBoxItem* ListBox::item(int row) const
{
    return m_model->item(row);
}

QRect ListBox::visualItemRect(const ListBoxItem* item) const
{
    const int row = m_model->rowOf(item);
    return row < 0 ? QRect() : visualRect(m_model->index(row));
}

void ListBox::setExtraItemHeight(int pixels)
{
    m_extraItemHeight = pixels;
    doItemsLayout();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    // A press on an item selects it, even the one already selected.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit itemSelectedByUser(selectedIndex());
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held moves the selection too.
    const int before = selectedIndex();
    QListView::mouseMoveEvent(event);
    const int after = selectedIndex();
    if (after != before && after >= 0 && (event->buttons() & Qt::LeftButton))
        emit itemSelectedByUser(after);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may already have refilled the list, so the item that was
    // clicked can be gone and Qt's own check (same item as pressed) would fail:
    // the double click acts on whatever is selected now.
    if (event->button() == Qt::LeftButton) {
        emit itemDoubleClickedByUser();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = selectedIndex();
    QListView::keyPressEvent(event);
    const int after = selectedIndex();
    if (after != before && after >= 0)
        emit itemSelectedByUser(after);
}

} // namespace lumora::ui
