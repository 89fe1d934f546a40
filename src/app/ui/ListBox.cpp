#include "app/ui/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace lumora::ui {

namespace {

class ItemHeightDelegate : public QStyledItemDelegate
{
public:
    ItemHeightDelegate(const int& extra, QObject* parent)
        : QStyledItemDelegate(parent), m_extra(extra)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height() + m_extra);
        return size;
    }

private:
    const int& m_extra;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setItemDelegate(new ItemHeightDelegate(m_extraItemHeight, this));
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
