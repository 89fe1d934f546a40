// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace lumora::program {

// Qt's own strings (the buttons of message boxes, the context menus of text
// boxes) in Chinese, like everything else the programs show: the locale's
// Chinese when it has one (zh_TW, zh_HK …), simplified Chinese otherwise.
// Without Qt's translation files the strings stay as Qt has them. True when a
// translation was installed.
bool loadQtTranslations(QCoreApplication& application);

} // namespace lumora::program
