// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/HtmlDocumentReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>

namespace lumora::banner {
namespace {

// Numbers and booleans read as text like any late-bound property; objects,
// functions and missing properties read as nothing. The title is the title
// element's text as the page wrote it: document.title would strip and collapse
// its blanks, and the banner compares it exactly.
constexpr const char* kReadScript = R"JS((function (name) {
    try {
        if (name === 'title') {
            var element = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'title')[0];
            if (element) return element.textContent;
        }
        var owner = (name === 'outerHTML' || name === 'innerText') ? document.documentElement : document;
        if (!owner) return '';
        var value = owner[name];
        if (typeof value === 'string') return value;
        if (typeof value === 'number' || typeof value === 'boolean') return String(value);
        return '';
    } catch (e) {
        return '';
    }
}))JS";

QString readScriptFor(const QString& name)
{
    // The name travels as a JSON string, so it can never become script code.
    const QByteArray quoted = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(kReadScript) + u'(' + QString::fromUtf8(quoted) +
           QStringLiteral("[0])");
}

} // namespace

void HtmlDocumentReader::destroy()
{
    m_document.clear();
}

HtmlDocumentReader HtmlDocumentReader::clone() const
{
    HtmlDocumentReader copy;
    copy.m_document = m_document;
    return copy;
}

bool HtmlDocumentReader::attachToWindow(QWidget* window)
{
    return documentFromWindow(window, m_document);
}

bool HtmlDocumentReader::documentFromWindow(QWidget* window, QPointer<QWebEnginePage>& document)
{
    auto* browser = qobject_cast<QWebEngineView*>(window);
    if (!browser)
        browser = findBrowserWindow(window);
    if (!browser || !browser->page())
        return false;
    document = browser->page();
    return true;
}

QWebEngineView* HtmlDocumentReader::findBrowserWindow(QWidget* parent)
{
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (auto* browser = qobject_cast<QWebEngineView*>(widget))
            return browser;
        if (auto* found = findBrowserWindow(widget))
            return found;
    }
    return nullptr;
}

void HtmlDocumentReader::readProperty(const QString& name, QObject* context, TextCallback done,
                                      int timeoutMs) const
{
    if (!m_document || !context) {
        if (context)
            done(QString());
        return;
    }

    // Whichever comes first, the answer or the time-out, delivers the text.
    auto pending = std::make_shared<TextCallback>(std::move(done));
    auto finish = [pending](const QString& text) {
        if (!*pending)
            return;
        TextCallback callback = std::move(*pending);
        *pending = nullptr;
        callback(text);
    };
    QTimer::singleShot(timeoutMs, context, [finish] { finish(QString()); });

    // Our own script world, so that page scripts cannot change what we read.
    // Qt calls back with an invalid value when the page goes away first.
    QPointer<QObject> guard(context);
    m_document->runJavaScript(readScriptFor(name), QWebEngineScript::ApplicationWorld,
                              [finish, guard](const QVariant& result) {
                                  if (!guard)
                                      return;
                                  finish(result.typeId() == QMetaType::QString ? result.toString()
                                                                               : QString());
                              });
}

} // namespace lumora::banner
