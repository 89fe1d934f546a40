// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyBrowser.h"

#include "study_window/StudyPage.h"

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
