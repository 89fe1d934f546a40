// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/HitDelegate.h"

#include "concordance_window/HitListModel.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace lumora::concordance_window {

void HitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setDocumentMargin(2);
    QString html = index.data(HitListModel::kMarkedRole).toString();
    // On the selection's colour the text takes the selection's own.
    if (option.state & QStyle::State_Selected) {
        const QString text = option.palette.color(QPalette::HighlightedText).name();
        html = QStringLiteral("<span style=\"color:%1\">%2</span>")
                   .arg(text, html.replace(QStringLiteral("#666666"), text)
                                  .replace(QStringLiteral("#c00000"), text));
    }
    document.setHtml(html);
    painter->save();
    painter->translate(option.rect.topLeft());
    const QRect area(0, 0, option.rect.width(), option.rect.height());
    painter->setClipRect(area);
    document.drawContents(painter, area);
    painter->restore();
}

QSize HitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), option.fontMetrics.height() + 6);
}

} // namespace lumora::concordance_window
