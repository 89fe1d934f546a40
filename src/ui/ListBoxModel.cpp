// SPDX-License-Identifier: GPL-3.0-or-later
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
    const std::size_t oldSize = m_items.size();
    const std::size_t newSize = items.size();
    std::size_t head = 0;
    while (head < oldSize && head < newSize && m_items[head] == items[head])
        ++head;
    std::size_t tail = 0;
    while (tail < oldSize - head && tail < newSize - head &&
           m_items[oldSize - 1 - tail] == items[newSize - 1 - tail])
        ++tail;
    const int first = int(head);
    const std::size_t oldMiddle = oldSize - head - tail;
    const std::size_t newMiddle = newSize - head - tail;
    if (oldMiddle == newMiddle) {
        // Same count: the rows between change their contents in place.
        std::move(items.begin() + std::ptrdiff_t(head),
                  items.begin() + std::ptrdiff_t(head + newMiddle),
                  m_items.begin() + std::ptrdiff_t(head));
        if (newMiddle > 0)
            emit dataChanged(index(first), index(first + int(newMiddle) - 1));
        return;
    }
    if (oldMiddle > 0) {
        beginRemoveRows(QModelIndex(), first, first + int(oldMiddle) - 1);
        m_items.erase(m_items.begin() + std::ptrdiff_t(head),
                      m_items.begin() + std::ptrdiff_t(head + oldMiddle));
        endRemoveRows();
    }
    if (newMiddle > 0) {
        beginInsertRows(QModelIndex(), first, first + int(newMiddle) - 1);
        m_items.insert(m_items.begin() + std::ptrdiff_t(head),
                       std::make_move_iterator(items.begin() + std::ptrdiff_t(head)),
                       std::make_move_iterator(items.begin() + std::ptrdiff_t(head + newMiddle)));
        endInsertRows();
    }
}

void ListBoxModel::clear()
{
    beginResetModel();
    m_items.clear();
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
