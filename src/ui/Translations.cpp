// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include "base/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora::ui {

namespace {

// What the last call installed. Only the user-interface thread changes it;
// other threads read the catalogue through QCoreApplication::translate, which
// guards its list of translators.
struct Installed
{
    ReaderChoices choices;
    std::unique_ptr<QTranslator> lumora;
    std::unique_ptr<QTranslator> qt;
    bool inApplication = false;
};

Installed& installed()
{
    static Installed state;
    return state;
}

// Lumora's catalogue, embedded by the build (i18n/CMakeLists.txt).
std::unique_ptr<QTranslator> lumoraCatalogue(const ReaderChoices& choices)
{
    QString file;
    if (choices.english())
        file = u":/i18n/lumora_en.qm"_s;
    else if (choices.traditional())
        file = u":/i18n/lumora_zh_TW.qm"_s;
    else
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    return translator;
}

// Qt's own strings: English is Qt's source language; in Chinese, the
// locale's Chinese when it has one (zh_TW, zh_HK …), simplified otherwise.
std::unique_ptr<QTranslator> qtCatalogue(const ReaderChoices& choices)
{
    if (choices.english())
        return nullptr;
    const QLocale simplified(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    QList<QLocale> candidates{simplified};
    if (const QLocale system; system.language() == QLocale::Chinese)
        candidates.prepend(system);
    for (const QLocale& locale : candidates) {
        auto translator = std::make_unique<QTranslator>();
        // "qt_" gathers qtbase and the other modules the programs use.
        if (translator->load(locale, u"qt"_s, u"_"_s,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return translator;
    }
    return nullptr;
}

std::string translateWithCatalogue(const char* context, const char* source)
{
    return translate(context, source).toStdString();
}

} // namespace

void useInterface(const ReaderChoices& choices)
{
    Installed& state = installed();
    const bool application = QCoreApplication::instance() != nullptr;
    if (state.inApplication) {
        for (const std::unique_ptr<QTranslator>* old : {&state.lumora, &state.qt}) {
            if (*old)
                QCoreApplication::removeTranslator(old->get());
        }
    }
    // The catalogues read before the application existed serve it unread
    // again when the choices are the same (start-up asks twice).
    const bool sameCatalogues =
        application && !state.inApplication && state.choices == choices && installedTranslator();
    state.choices = choices;
    if (!sameCatalogues) {
        state.lumora = lumoraCatalogue(choices);
        state.qt = qtCatalogue(choices);
    }
    state.inApplication = application;
    if (application) {
        for (const std::unique_ptr<QTranslator>* fresh : {&state.qt, &state.lumora}) {
            if (*fresh)
                QCoreApplication::installTranslator(fresh->get());
        }
    }
    installedTranslator() = &translateWithCatalogue;
    emit interfaceChanges().changed(choices);
}

InterfaceChanges& interfaceChanges()
{
    static InterfaceChanges changes;
    return changes;
}

void followInterface(QObject& owner, std::function<void()> show)
{
    show();
    QObject::connect(&interfaceChanges(), &InterfaceChanges::changed, &owner,
                     [show = std::move(show)] { show(); });
}

const ReaderChoices& interfaceChoices()
{
    return installed().choices;
}

QString translate(const char* context, const char* source)
{
    const Installed& state = installed();
    if (state.inApplication && QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    if (state.lumora) {
        if (QString text = state.lumora->translate(context, source); !text.isNull())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace lumora::ui
