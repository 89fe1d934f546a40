// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ListBoxItem.h"

#include <QAbstractListModel>

#include <vector>

namespace lumora::ui {

// The items of a ListBox. A refill keeps the rows that stay at the start and
// the end and removes or inserts only the rows between them, so the view lays
// out once per refill and not at all for the rows it already shows.
class ListBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void append(ListBoxItem item);
    void replaceAll(std::vector<ListBoxItem> items);
    void clear();
    // Null outside the list; valid until the items change.
    const ListBoxItem* item(int row) const;
    // -1 for an item that is not one of this model's.
    int rowOf(const ListBoxItem* item) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ListBoxItem> m_items;
};

} // namespace lumora::ui
