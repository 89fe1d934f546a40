// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumora::program {

bool loadQtTranslations(QCoreApplication& application)
{
    const QLocale simplified(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    QList<QLocale> candidates{simplified};
    if (const QLocale system; system.language() == QLocale::Chinese)
        candidates.prepend(system);
    for (const QLocale& locale : candidates) {
        auto* translator = new QTranslator(&application);
        // "qt_" gathers qtbase and the other modules the programs use.
        if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return QCoreApplication::installTranslator(translator);
        delete translator;
    }
    return false;
}

} // namespace lumora::program
