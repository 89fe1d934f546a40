#include "app/ui/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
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

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Every item is one line of the same font: measuring one serves them all
    // and keeps a refill cheap.
    setUniformItemSizes(true);
    setItemDelegate(new ItemHeightDelegate(this));
}

void ListBox::addItemWithValue(const QString& text, int value)
{
    const QSignalBlocker blocker(this);
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, value);
    addItem(item);
}

void ListBox::removeAllItems()
{
    const QSignalBlocker blocker(this);
    clear();
}

void ListBox::selectSilently(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentRow(index);
}

int ListBox::selectedIndex() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

int ListBox::selectedItemValue() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

void ListBox::setExtraItemHeight(int pixels)
{
    m_extraItemHeight = pixels;
    doItemsLayout();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    // A press on an item selects it, even the one already selected.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr)
        emit itemSelectedByUser(selectedIndex());
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held moves the selection too.
    const int before = selectedIndex();
    QListWidget::mouseMoveEvent(event);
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
    QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = selectedIndex();
    QListWidget::keyPressEvent(event);
    const int after = selectedIndex();
    if (after != before && after >= 0)
        emit itemSelectedByUser(after);
}

} // namespace lumora::ui
