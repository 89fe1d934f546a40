// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/PageColours.h"

#include "ui/ReadableColours.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

PageColours pageColours(const StudyColours& colours)
{
    const QColor& base = colours.base;
    const bool dark = base.lightnessF() < 0.5;
    // As printed editions set the notes apart: 王弼's in brown, 朱熹's in
    // green, lightened on a dark base until they read.
    PageColours page;
    page.wangBi = ui::readableOn(QColor(0x7a, 0x40, 0x08), base);
    page.zhuXi = ui::readableOn(QColor(0x1e, 0x5c, 0x2c), base);
    // A marker's yellow: pale on paper, deep on a dark base.
    page.hitBackground = dark ? QColor(0x6e, 0x5a, 0x00) : QColor(0xff, 0xe4, 0x7a);
    page.hitText = ui::readableOn(colours.text, page.hitBackground);
    return page;
}

QString classicStyleSheet(int zoomPercent, const StudyColours& colours)
{
    auto px = [zoomPercent](int size) { return QString::number(size * zoomPercent / 100); };
    const PageColours page = pageColours(colours);
    auto note = [&](const char16_t* cssClass, const QColor& colour) {
        return u"."_s + QString::fromUtf16(cssClass) + u" { font-size: "_s + px(14) +
               u"px; color: "_s + colour.name() + u"; margin-left: "_s + px(24) +
               u"px; margin-top: "_s + px(2) + u"px; margin-bottom: "_s + px(4) + u"px; }"_s;
    };
    return note(u"wangbi", page.wangBi) + note(u"zhuxi", page.zhuXi) +
           u".notelabel { font-weight: bold; }"_s
           u".hit { background-color: "_s +
           page.hitBackground.name() + u"; color: "_s + page.hitText.name() +
           u"; }"_s
           u".sequence { margin-top: "_s +
           px(6) + u"px; }"_s + u".toc { margin-left: "_s + px(12) + u"px; }"_s;
}

} // namespace lumora::study_window
