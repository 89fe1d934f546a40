// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/HexagramWindow.h"

#include "hexagram_windows/HexagramWindowAccessibility.h"
#include "hexagram_windows/StatementBox.h"
#include "hexagram_windows/WindowPalettes.h"
#include "ui/DesignFont.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

// Places of the edit boxes are given in the tab control's own coordinates;
// the pages start where the style puts the page area, known after layout.
class TabControl final : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;

    static constexpr QRect kBoxPlace{11, 32, 332, 160};

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTabWidget::resizeEvent(event);
        placeBoxes();
    }
    void showEvent(QShowEvent* event) override
    {
        QTabWidget::showEvent(event);
        placeBoxes();
    }

private:
    void placeBoxes()
    {
        for (int i = 0; i < count(); ++i) {
            QWidget* page = widget(i);
            const QPoint pageCorner = page->mapTo(this, QPoint(0, 0));
            for (QWidget* box : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                box->setGeometry(kBoxPlace.translated(-pageCorner));
        }
    }
};

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QLabel* makePictureBox(QWidget* parent, const QString& name, const QPoint& place)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setGeometry(QRect(place, QSize(60, 10)));
    box->setFrameShape(QFrame::NoFrame);
    box->setScaledContents(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture sits on the button face; the two line pictures cover it.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
}

QPlainTextEdit* makeStatementBox(QTabWidget* tabs, const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    auto* box = new StatementBox(page);
    box->setObjectName(name);
    box->setFont(ui::songFont(14));
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setFocusPolicy(Qt::StrongFocus);
    // Black on white, the selection hidden without the focus: the palette of
    // the class, shared by every box (WindowPalettes.h).
    box->setGeometry(TabControl::kBoxPlace);
    tabs->addTab(page, caption);
    return box;
}

} // namespace

HexagramWindow::HexagramWindow(WindowKind kind)
    : ui::TrackedWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint),
      m_kind(kind)
{
    setObjectName(windowName(kind));
    setWindowTitle(designTitle(kind));
    // White, in a palette that every hexagram window shares.
    useSharedPalette(*this);
    setAutoFillBackground(true);
    setFixedOuterSize(QSize(kOuterWidth, kOuterHeight));

    const Qt::Alignment right = Qt::AlignRight;
    透明标签1 = makeLabel(this, u"透明标签1"_s, {51, 12, 30, 16}, u"标签"_s, right);
    透明标签2 = makeLabel(this, u"透明标签2"_s, {51, 27, 30, 16}, u"标签"_s, right);
    透明标签3 = makeLabel(this, u"透明标签3"_s, {51, 42, 30, 16}, u"标签"_s, right);
    透明标签4 = makeLabel(this, u"透明标签4"_s, {51, 60, 30, 16}, u"标签"_s, right);
    透明标签5 = makeLabel(this, u"透明标签5"_s, {51, 75, 30, 16}, u"标签"_s, right);
    透明标签6 = makeLabel(this, u"透明标签6"_s, {51, 90, 30, 16}, u"标签"_s, right);
    const Qt::Alignment left = Qt::AlignLeft;
    透明标签7 = makeLabel(this, u"透明标签7"_s, {89, 12, 24, 48}, u"透"_s, left);
    透明标签9 = makeLabel(this, u"透明标签9"_s, {89, 60, 24, 48}, u"透"_s, left);
    透明标签8 = makeLabel(this, u"透明标签8"_s, {106, 12, 18, 48}, u"{"_s, left);
    透明标签10 = makeLabel(this, u"透明标签10"_s, {106, 60, 18, 48}, u"{"_s, left);
    for (QLabel* trigram : {透明标签7, 透明标签9})
        trigram->setFont(ui::songFont(19, QFont::Bold));
    for (QLabel* brace : {透明标签8, 透明标签10})
        brace->setFont(ui::songFont(40));

    // The inverse window draws its lines one pixel right and one pixel higher.
    const QPoint shift = kind == WindowKind::Inverse ? QPoint(1, -1) : QPoint(0, 0);
    图片框1 = makePictureBox(this, u"图片框1"_s, QPoint(127, 16) + shift);
    图片框2 = makePictureBox(this, u"图片框2"_s, QPoint(127, 32) + shift);
    图片框3 = makePictureBox(this, u"图片框3"_s, QPoint(127, 48) + shift);
    图片框4 = makePictureBox(this, u"图片框4"_s, QPoint(127, 64) + shift);
    图片框5 = makePictureBox(this, u"图片框5"_s, QPoint(127, 80) + shift);
    图片框6 = makePictureBox(this, u"图片框6"_s, QPoint(127, 96) + shift);

    高级选择夹1 = new TabControl(this);
    高级选择夹1->setObjectName(u"高级选择夹1"_s);
    高级选择夹1->setGeometry(6, 125, 352, 200);
    高级选择夹1->setTabPosition(QTabWidget::North);
    高级选择夹1->tabBar()->setFont(ui::songFont(12));
    编辑框7 = makeStatementBox(高级选择夹1, u"编辑框7"_s, QString());
    编辑框6 = makeStatementBox(高级选择夹1, u"编辑框6"_s, QString());
    编辑框5 = makeStatementBox(高级选择夹1, u"编辑框5"_s, QString());
    编辑框4 = makeStatementBox(高级选择夹1, u"编辑框4"_s, QString());
    编辑框3 = makeStatementBox(高级选择夹1, u"编辑框3"_s, QString());
    编辑框2 = makeStatementBox(高级选择夹1, u"编辑框2"_s, QString());
    编辑框1 = makeStatementBox(高级选择夹1, u"编辑框1"_s, QString());
    高级选择夹1->setCurrentIndex(0);

    m_pictures = {图片框1, 图片框2, 图片框3, 图片框4, 图片框5, 图片框6};
    m_lineNames = {透明标签1, 透明标签2, 透明标签3, 透明标签4, 透明标签5, 透明标签6};
    m_statements = {编辑框1, 编辑框2, 编辑框3, 编辑框4, 编辑框5, 编辑框6};
    ui::followInterface(*this, [this] {
        高级选择夹1->setTabText(0, QCoreApplication::translate("HexagramWindow", "卦辞"));
        nameForAssistiveTools(*this);
    });

    // Created centred on the screen; the creation handler then places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - kOuterWidth) / 2,
             area.top() + (area.height() - kOuterHeight) / 2);
    }
}

QLabel* HexagramWindow::linePicture(int line) const
{
    return m_pictures.at(static_cast<std::size_t>(6 - line));
}

QLabel* HexagramWindow::lineNameLabel(int line) const
{
    return m_lineNames.at(static_cast<std::size_t>(6 - line));
}

QPlainTextEdit* HexagramWindow::statementBox(int line) const
{
    return m_statements.at(static_cast<std::size_t>(line - 1));
}

int HexagramWindow::lineTab(int line)
{
    return 7 - line;
}

bool HexagramWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        passWindowColoursOn(*this);
    else if (event->type() == QEvent::ApplicationPaletteChange)
        shareWindowPalettes();
    return TrackedWindow::event(event);
}

void HexagramWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        TrackedWindow::keyPressEvent(event);
}

void HexagramWindow::orderTabsFromTheTop(std::initializer_list<QWidget*> besideTheLines)
{
    std::vector<QWidget*> chain(besideTheLines);
    // The tab bar itself: after the tab widget would mean after the boxes it holds.
    chain.push_back(高级选择夹1->tabBar());
    for (QWidget* box : {编辑框7, 编辑框6, 编辑框5, 编辑框4, 编辑框3, 编辑框2, 编辑框1})
        chain.push_back(box);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

} // namespace lumora::hexagram_windows
