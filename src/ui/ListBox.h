// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ListBoxItem.h"

#include <QListView>

#include <vector>

namespace lumora::ui {

class ListBoxModel;

// A single-selection list whose items carry an integer value, with the event
// rules of our windows: selecting from the program is silent; only a selection
// made with the mouse or the keyboard raises itemSelectedByUser.
class ListBox : public QListView
{
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    void addItemWithValue(const QString& text, int value);
    // Removes every item; raises no event.
    void removeAllItems();
    // Puts these items in place of all others in one step; raises no event.
    void replaceItems(std::vector<ListBoxItem> items);
    // Selects the item (-1: none); raises no event.
    void selectSilently(int index);
    int selectedIndex() const;
    // The value of the selected item; -1 when nothing is selected.
    int selectedItemValue() const;

    int count() const;
    // The item in the row; null outside the list. Valid until the items change.
    const ListBoxItem* item(int row) const;
    // Where the item lies in the viewport; empty for null.
    QRect visualItemRect(const ListBoxItem* item) const;

    // Items are this many pixels higher than the font's line height.
    void setExtraItemHeight(int pixels);
    int extraItemHeight() const { return m_extraItemHeight; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

signals:
    void itemSelectedByUser(int index);
    // A double click in the list; it acts on the selection at that moment.
    void itemDoubleClickedByUser();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    // A refill's selection waits for the layout that the refill posted.
    bool layoutWaits() const { return m_programChange && m_layoutPosted; }

    ListBoxModel* m_model;
    int m_extraItemHeight = 0;
    bool m_layoutPosted = false;
    bool m_programChange = false;
    QPersistentModelIndex m_scrollAfterLayout;
    ScrollHint m_scrollHint = EnsureVisible;
};

} // namespace lumora::ui
