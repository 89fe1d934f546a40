#include "ui/ListBoxModel.h"

#include <functional>

namespace lumora::ui {

void ListBoxModel::append(ListBoxItem item)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.push_back(std::move(item));
    endInsertRows();
}

void ListBoxModel::replaceAll(std::vector<ListBoxItem> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

const ListBoxItem* ListBoxModel::item(int row) const
{
    if (row < 0 || row >= int(m_items.size()))
        return nullptr;
    return &m_items[std::size_t(row)];
}

int ListBoxModel::rowOf(const ListBoxItem* item) const
{
    // std::less orders any two pointers, also those into other storage.
    const std::less<const ListBoxItem*> before;
    if (m_items.empty() || before(item, m_items.data()) ||
        !before(item, m_items.data() + m_items.size()))
        return -1;
    return int(item - m_items.data());
}

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    const ListBoxItem* entry = index.isValid() ? item(index.row()) : nullptr;
    if (entry == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return entry->text();
    case Qt::UserRole:
        return entry->value();
    default:
        return {};
    }
}

} // namespace lumora::ui
