// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/HitDelegate.h"

#include "concordance_window/ElidedLine.h"
#include "concordance_window/HitListModel.h"
#include "ui/ReadableColours.h"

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
    } else {
        // The text in the palette's, the place and the match in colours that
        // read on its base.
        const QColor base = option.palette.color(QPalette::Base);
        html = QStringLiteral("<span style=\"color:%1\">%2</span>")
                   .arg(option.palette.color(QPalette::Text).name(),
                        html.replace(QStringLiteral("#666666"),
                                     ui::readableOn(QColor(0x66, 0x66, 0x66), base).name())
                            .replace(QStringLiteral("#c00000"),
                                     ui::readableOn(QColor(0xc0, 0x00, 0x00), base).name()));
    }
    document.setHtml(html);
    elideLine(document, option.rect.width());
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
