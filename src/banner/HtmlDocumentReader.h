// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace lumora::banner {

// Reads properties of the HTML document that a browser widget shows. It holds
// at most one document (the page of a QWebEngineView); an empty reader reads
// empty texts. Reading is asynchronous: the renderer runs in another process.
class HtmlDocumentReader
{
public:
    using TextCallback = std::function<void(const QString& text)>;

    // The renderer gets this long to answer, as a hung page must not keep
    // the caller waiting.
    static constexpr int kReadTimeoutMs = 1000;

    HtmlDocumentReader() = default;
    ~HtmlDocumentReader() { destroy(); }

    // Releases the document, if any.
    void destroy();
    // A new reader with its own reference to the same document.
    HtmlDocumentReader clone() const;
    // Keeps the document shown in window (or in the first browser below it);
    // true when one was found.
    bool attachToWindow(QWidget* window);
    // The document shown in window itself when it is a browser, else in the first
    // browser below it; false when there is none.
    static bool documentFromWindow(QWidget* window, QPointer<QWebEnginePage>& document);
    // The first browser below parent, depth first in the order of the children;
    // nullptr when there is none.
    static QWebEngineView* findBrowserWindow(QWidget* parent);
    // Reads the property `name` of the document as text ("outerHTML" and
    // "innerText" of its root element). `done` runs exactly once on this thread,
    // possibly before readProperty returns, and never after `context` is gone.
    // Every failure (no document, no such property, not a text, script failure,
    // no answer within timeoutMs) gives the empty text.
    void readProperty(const QString& name, QObject* context, TextCallback done,
                      int timeoutMs = kReadTimeoutMs) const;

    bool hasDocument() const { return !m_document.isNull(); }

private:
    QPointer<QWebEnginePage> m_document;
};

} // namespace lumora::banner
