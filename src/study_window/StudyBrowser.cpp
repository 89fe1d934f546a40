// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyBrowser.h"

#include "study_window/StudyPage.h"
#include "study_window/StudyPageAccessible.h"

#include <QAccessibleEvent>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

StudyBrowser::StudyBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    installStudyPageAccessible();
    // With a screen reader, Qt may have asked for the interface while this
    // was still a plain text browser being made, and keeps what it made then.
    if (QAccessible::isActive()) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
        if (made && !isStudyPageInterface(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

StudyBrowser::~StudyBrowser()
{
    dropPageText();
}

QVariant StudyBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        static const QImage yang(u":/study_lines/yang_line.jpg"_s, "JPEG");
        static const QImage yin(u":/study_lines/yin_line.jpg"_s, "JPEG");
        if (name.toString() == kYangPicture)
            return yang;
        if (name.toString() == kYinPicture)
            return yin;
    }
    return QTextBrowser::loadResource(type, name);
}

void StudyBrowser::showDocument(QTextDocument* document)
{
    // Put in place whole, the document raises no change of text of its own,
    // whose text would hold the marks.
    const bool heard = QAccessible::isActive();
    const QString before = heard ? pageText().text() : QString();
    dropPageText();
    // The browser's first document is its control's and goes with the swap;
    // the pages shown here are the browser's to delete.
    QTextDocument* last = this->document();
    const bool ours = last->parent() == this;
    setDocument(document);
    if (ours)
        delete last;
    connect(document, &QTextDocument::contentsChanged, this, &StudyBrowser::dropPageText);
    if (heard) {
        QAccessibleTextUpdateEvent changed(this, 0, before, pageText().text());
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent links(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&links);
    }
}

const PageText& StudyBrowser::pageText() const
{
    if (!m_pageText)
        m_pageText.emplace(*document());
    return *m_pageText;
}

QAccessibleInterface* StudyBrowser::linkInterface(int index) const
{
    const int count = static_cast<int>(pageText().links().size());
    if (index < 0 || index >= count)
        return nullptr;
    m_linkInterfaces.resize(static_cast<std::size_t>(count), 0);
    QAccessible::Id& id = m_linkInterfaces[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            studyLinkInterface(const_cast<StudyBrowser*>(this), index));
    return QAccessible::accessibleInterface(id);
}

void StudyBrowser::pressLink(int index)
{
    if (index < 0 || index >= static_cast<int>(pageText().links().size()))
        return;
    // Following the link drops this page's interfaces, the pressed one's too.
    const QUrl url(pageText().links()[static_cast<std::size_t>(index)].href);
    QMetaObject::invokeMethod(
        this, [this, url] { emit anchorClicked(url); }, Qt::QueuedConnection);
}

void StudyBrowser::dropPageText()
{
    for (QAccessible::Id id : m_linkInterfaces) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
    m_linkInterfaces.clear();
    m_pageText.reset();
}

void StudyBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (QWidget* owner = window(); owner && !owner->actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(owner->actions());
    }
    menu->exec(event->globalPos());
}

} // namespace lumora::study_window
