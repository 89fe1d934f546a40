// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/DocumentPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace lumora::study_window {

bool printDocument(const QTextDocument& document, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // A copy laid out in pages of the printer's paint area; the page on screen
    // keeps its own layout.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&printer);
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    pages->setPageSize(area.size());
    const int count = pages->pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        const QRectF shown(0, page * area.height(), area.width(), area.height());
        painter.save();
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        pages->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace lumora::study_window
