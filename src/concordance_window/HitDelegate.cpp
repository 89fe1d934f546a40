// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/HitDelegate.h"

#include "concordance_window/HitListModel.h"
#include "ui/ReadableColours.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace lumora::concordance_window {

namespace {

// A line too long for its row ends in "…" at a character's boundary, never in
// half a character cut by the row's edge.
void elide(QTextDocument& document, qreal width)
{
    if (document.idealWidth() <= width)
        return;
    const QTextBlock block = document.firstBlock();
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const QTextLine line = layout->lineAt(0);
    const QString ellipsis = QStringLiteral("…");
    const qreal room = width - 2 * document.documentMargin() -
                       QFontMetricsF(document.defaultFont()).horizontalAdvance(ellipsis);
    int cut = line.xToCursor(room, QTextLine::CursorBetweenCharacters);
    while (cut > 0 && line.cursorToX(cut) > room)
        --cut;
    QTextCursor cursor(&document);
    cursor.setPosition(block.position() + cut);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(ellipsis);
}

} // namespace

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
    elide(document, option.rect.width());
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
