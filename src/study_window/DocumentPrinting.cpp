// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/DocumentPrinting.h"

#include "study_window/PrintedLines.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace lumora::study_window {

namespace {

QPalette paperPalette()
{
    QPalette paper;
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Link, QColor(0x10, 0x50, 0xA0));
    return paper;
}

} // namespace

bool printDocument(const QTextDocument& document, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // A copy laid out in pages of the printer's paint area; the page on screen
    // keeps its own layout.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&printer);
    drawLinePicturesAsShapes(*pages);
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
        // Paper is white whatever the desktop's colours: text in the colours
        // of a light palette.
        context.palette = paperPalette();
        pages->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace lumora::study_window
