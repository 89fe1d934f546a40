// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: the catalogue answers tr(), QCoreApplication's
// translate and the plain C++ folders' translate alike, Qt's own strings
// follow, everything that follows the interface hears of a change once, and
// the designs' Chinese comes back whole.
#include "ui/Translations.h"

#include "base/Translation.h"

#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace lumora::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

const ReaderChoices kEnglish{Script::Simplified, InterfaceLanguage::English, false};

class TranslationsTest : public ::testing::Test
{
protected:
    void TearDown() override { useInterface({}); }
};

TEST_F(TranslationsTest, EveryPathToTheCatalogueSpeaksTheLanguageChosen)
{
    useInterface({});
    EXPECT_EQ(QCoreApplication::translate("Menu", "研读"), u"研读"_s);
    EXPECT_EQ(lumora::translate("Menu", "研读"), "研读");
    // Qt's own strings in Chinese (Qt's translations are installed with Lumora's
    // build dependencies).
    const QString chineseCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_NE(chineseCancel, u"Cancel"_s);

    useInterface(kEnglish);
    EXPECT_TRUE(interfaceChoices().english());
    EXPECT_EQ(QCoreApplication::translate("Menu", "研读"), u"Study"_s);
    EXPECT_EQ(lumora::translate("Menu", "研读"), "Study");
    EXPECT_EQ(translate("Menu", "研读"), u"Study"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    // A text the catalogue lacks stays as its source.
    EXPECT_EQ(lumora::translate("Menu", "没有这句"), "没有这句");

    useInterface({});
    EXPECT_EQ(QCoreApplication::translate("Menu", "研读"), u"研读"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), chineseCancel);
}

// With 繁體 the generated texts (contexts ending in "Text") come in
// traditional characters from the catalogue converted at build time; the
// designs' own texts keep their characters.
TEST_F(TranslationsTest, TheTraditionalScriptConvertsTheGeneratedTextsAlone)
{
    useInterface({Script::Traditional, InterfaceLanguage::Chinese, false});
    EXPECT_EQ(QCoreApplication::translate("PanelText", "变卦的综卦："), u"變卦的綜卦："_s);
    EXPECT_EQ(lumora::translate("ReadingText", "六爻皆变：占之卦卦辞。"), "六爻皆變：占之卦卦辭。");
    EXPECT_EQ(QCoreApplication::translate("Menu", "经文检索"), u"经文检索"_s);
    EXPECT_EQ(QCoreApplication::translate("HexagramWindow", "综卦"), u"综卦"_s);
}

TEST_F(TranslationsTest, WhatFollowsTheInterfaceShowsItAgainAtEachChange)
{
    auto owner = std::make_unique<QObject>();
    int shown = 0;
    QString text;
    followInterface(*owner, [&] {
        ++shown;
        text = QCoreApplication::translate("Menu", "经文检索");
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text, u"经文检索"_s);

    QSignalSpy changes(&interfaceChanges(), &InterfaceChanges::changed);
    useInterface(kEnglish);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(text, u"Concordance"_s);

    // Gone with its owner.
    owner.reset();
    useInterface({});
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace lumora::ui
