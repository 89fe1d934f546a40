// SPDX-License-Identifier: GPL-3.0-or-later
// The concordance window on the shipped texts: typing, scope, choosing, closing.
#include "concordance_window/ConcordanceWindow.h"

#include "concordance_window/HitListModel.h"
#include "search/SearchSources.h"
#include "search/TextKinds.h"
#include "search/Utf8.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace lumora::concordance_window {
namespace {

using database::PassageKind;

const search::Concordance& shipped()
{
    static const search::Concordance concordance(search::concordanceTexts(
        database::loadHexagramLibrary(std::string(LUMORA_RUN_DIR) + "/六十四.db")));
    return concordance;
}

// The window as it opens, every kind of text in scope.
class ConcordanceWindowEveryText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_window.queryBox()->setFocus();
    }

    // What a keyboard layout for Chinese sends: key events that carry the text.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(m_window.queryBox(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(m_window.queryBox(), &release);
        }
    }

    QString row(int r) const { return m_window.hits().data(m_window.hits().index(r)).toString(); }

    ConcordanceWindow m_window{shipped()};
};

// The passages of the 经 alone in scope, as the window searched before it had
// the other wings and the commentaries.
class ConcordanceWindowTest : public ConcordanceWindowEveryText
{
protected:
    void SetUp() override
    {
        ConcordanceWindowEveryText::SetUp();
        m_window.scopeBox(int(search::TextKind::XiciUpper))->setChecked(false);
        m_window.scopeBox(int(search::TextKind::WangBiNote))->setChecked(false);
    }
};

TEST_F(ConcordanceWindowTest, EveryKeystrokeRefillsTheHitsAndTheirCount)
{
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("经文检索"));
    EXPECT_EQ(m_window.hits().rowCount(), 0);
    type(QStringLiteral("见"));
    const int first = m_window.hits().rowCount();
    type(QStringLiteral("龙在田"));
    EXPECT_LT(m_window.hits().rowCount(), first);
    EXPECT_EQ(m_window.hits().rowCount(), 6);
    EXPECT_EQ(m_window.summary()->text(), QStringLiteral("共 6 处，见于 1 卦"));
    EXPECT_EQ(row(0), QStringLiteral("第1卦 乾 · 九二  见龙在田，利见大人。"));
    EXPECT_EQ(row(1), QStringLiteral("第1卦 乾 · 九二 小象  象曰：见龙在田，德施普也。"));
    EXPECT_TRUE(m_window.hits()
                    .data(m_window.hits().index(0), HitListModel::kMarkedRole)
                    .toString()
                    .contains(QStringLiteral("<b style=\"color:#c00000\">见龙在田</b>")));
    EXPECT_EQ(m_window.hitList()->currentIndex().row(), 0);
}

TEST_F(ConcordanceWindowTest, ScopeBoxesLimitTheKindsOfText)
{
    m_window.queryBox()->setText(QStringLiteral("履霜"));
    EXPECT_EQ(m_window.hits().rowCount(), 3);
    m_window.scopeBox(int(PassageKind::Wenyan))->setChecked(false);
    EXPECT_EQ(m_window.hits().rowCount(), 2);
    m_window.scopeBox(int(PassageKind::LineText))->setChecked(false);
    ASSERT_EQ(m_window.hits().rowCount(), 1);
    EXPECT_EQ(row(0), QStringLiteral(
                          "第2卦 坤 · 初六 小象  象曰：履霜坚冰，阴始凝也。驯致其道，至坚冰也。"));
    EXPECT_EQ(m_window.scopeBox(int(PassageKind::UseText)),
              m_window.scopeBox(int(PassageKind::UseImage)));
}

TEST_F(ConcordanceWindowTest, EnterAndDoubleClickChooseTheHit)
{
    QSignalSpy chosen(&m_window, &ConcordanceWindow::hitChosen);
    type(QStringLiteral("飛龍 大人"));
    ASSERT_EQ(m_window.hits().rowCount(), 3);           // 九五, its small image, 文言
    QTest::keyClick(m_window.queryBox(), Qt::Key_Down); // the field walks the list
    EXPECT_EQ(m_window.hitList()->currentIndex().row(), 1);
    QTest::keyClick(m_window.queryBox(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    const search::ConcordanceText* text = chosen.at(0).at(0).value<ChosenHit>().text;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->code, "111111");
    EXPECT_EQ(text->kind, int(PassageKind::SmallImage));
    EXPECT_EQ(text->line, 5);

    QListView* list = m_window.hitList();
    QApplication::processEvents(); // the view lays its rows out when it is idle
    const QPoint first = list->visualRect(m_window.hits().index(0)).center();
    // What the window system delivers: press, release, then the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<ChosenHit>().text->kind, int(PassageKind::LineText));
}

TEST_F(ConcordanceWindowTest, EscapeClosesAndTheQueryStays)
{
    type(QStringLiteral("吉"));
    QTest::keyClick(m_window.queryBox(), Qt::Key_Escape);
    EXPECT_FALSE(m_window.isVisible());
    m_window.show();
    EXPECT_EQ(m_window.queryBox()->text(), QStringLiteral("吉"));
    EXPECT_EQ(m_window.hits().rowCount(), 245);
    EXPECT_EQ(m_window.summary()->text(), QStringLiteral("共 245 处，见于 60 卦"));
}

// Every kind in scope: the other wings and the commentaries are found too,
// each hit named by where it is; the two boxes take them out again.
// The window opens as wide as its words (640 pixels in Chinese), so that a
// window placed on the screen before it is shown stays there in English too.
TEST(ConcordanceWindowOpening, AsWideAsItsWords)
{
    ConcordanceWindow chinese{shipped()};
    EXPECT_EQ(chinese.width(), 640);
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    ConcordanceWindow english{shipped()};
    const int opened = english.width();
    english.show();
    const int shown = english.width();
    ui::useInterface({});
    EXPECT_GE(opened, 640);
    EXPECT_EQ(shown, opened);
}

TEST_F(ConcordanceWindowEveryText, WingsAndCommentariesAreFoundAndNamed)
{
    for (const search::ConcordanceScope& scope : search::concordanceScopes()) {
        const QCheckBox* box = m_window.findChild<QCheckBox*>(
            QString::fromUtf8(scope.label.data(), qsizetype(scope.label.size())));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }
    m_window.queryBox()->setText(QStringLiteral("盖取诸离"));
    ASSERT_EQ(m_window.hits().rowCount(), 1);
    EXPECT_EQ(row(0), QStringLiteral("系辞下传 第2章  作结绳而为罔罟，以佃以渔，盖取诸离。"));
    // In no hexagram.
    EXPECT_EQ(m_window.summary()->text(), QStringLiteral("共 1 处"));

    // 王弼 on 乾's 九二: 出潜离隐故曰见龙.
    m_window.queryBox()->setText(QStringLiteral("出潜离隐"));
    ASSERT_GE(m_window.hits().rowCount(), 1);
    EXPECT_TRUE(row(0).startsWith(QStringLiteral("第1卦 乾 · 九二 · 王弼注  出潜离隐")))
        << row(0).toStdString();
    m_window.scopeBox(int(search::TextKind::ZhuXiNote))->setChecked(false);
    EXPECT_EQ(m_window.hits().rowCount(), 0);
    m_window.scopeBox(int(search::TextKind::ZhuXiNote))->setChecked(true);
    m_window.queryBox()->setText(QStringLiteral("盖取诸离"));
    m_window.scopeBox(int(search::TextKind::Zagua))->setChecked(false);
    EXPECT_EQ(m_window.hits().rowCount(), 0);
}

// A chosen hit says where its matches lie in its whole text: there, the text
// holds what was typed, with the punctuation between.
TEST_F(ConcordanceWindowEveryText, ChosenHitPlacesItsMatchesInTheWholeText)
{
    QSignalSpy chosen(&m_window, &ConcordanceWindow::hitChosen);
    QSignalSpy study(&m_window, &ConcordanceWindow::studyRequested);
    // 乾 文言: its sixth paragraph holds 亢龙有悔，与时偕极.
    m_window.queryBox()->setText(QStringLiteral("与时偕极"));
    ASSERT_EQ(m_window.hits().rowCount(), 1);
    m_window.chooseHit(0);
    ASSERT_EQ(chosen.count(), 1);
    const ChosenHit hit = chosen.at(0).at(0).value<ChosenHit>();
    ASSERT_NE(hit.text, nullptr);
    EXPECT_EQ(hit.text->kind, int(PassageKind::Wenyan));
    ASSERT_EQ(hit.matches.size(), 1u);
    const std::u32string whole = search::decodeUtf8(hit.text->traditional);
    EXPECT_EQ(search::encodeUtf8(whole.substr(hit.matches[0].start, hit.matches[0].length)),
              "與時偕極");
    EXPECT_NE(whole.substr(0, hit.matches[0].start).find(U'\n'), std::u32string::npos)
        << "the match lies past the first paragraph";

    m_window.queryBox()->setText(QStringLiteral("乾 坤"));
    m_window.studyAction()->trigger();
    ASSERT_EQ(study.count(), 1);
    const ChosenHit both = study.at(0).at(0).value<ChosenHit>();
    ASSERT_GE(both.matches.size(), 2u);
    const std::u32string text = search::decodeUtf8(both.text->simplified);
    for (const search::ConcordanceMatch& match : both.matches) {
        const std::string found = search::encodeUtf8(text.substr(match.start, match.length));
        EXPECT_TRUE(found == "乾" || found == "坤") << found;
    }
}

} // namespace
} // namespace lumora::concordance_window
