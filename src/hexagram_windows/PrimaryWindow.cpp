// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/PrimaryWindow.h"

#include "hexagram_windows/DesignButton.h"

#include "ui/Translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

QCheckBox* makeMovingLineBox(QWidget* parent, const QString& name, int top)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(192, top, 16, 16);
    box->setChecked(false);
    box->setFocusPolicy(Qt::StrongFocus);
    // On the window's white, from the palette the windows share.
    box->hide();
    return box;
}

} // namespace

PrimaryWindow::PrimaryWindow() : HexagramWindow(WindowKind::Primary)
{
    选择框1 = makeMovingLineBox(this, u"选择框1"_s, 13);
    选择框2 = makeMovingLineBox(this, u"选择框2"_s, 29);
    选择框3 = makeMovingLineBox(this, u"选择框3"_s, 45);
    选择框4 = makeMovingLineBox(this, u"选择框4"_s, 61);
    选择框5 = makeMovingLineBox(this, u"选择框5"_s, 77);
    选择框6 = makeMovingLineBox(this, u"选择框6"_s, 93);
    m_boxes = {选择框1, 选择框2, 选择框3, 选择框4, 选择框5, 选择框6};

    按钮_变卦 = makeDesignButton(this, u"按钮_变卦"_s, {232, 16, 50, 24}, QString());
    按钮_综卦 = makeDesignButton(this, u"按钮_综卦"_s, {232, 48, 50, 24}, QString());
    按钮_错卦 = makeDesignButton(this, u"按钮_错卦"_s, {232, 80, 50, 24}, QString());
    orderTabsFromTheTop(
        {选择框1, 选择框2, 选择框3, 选择框4, 选择框5, 选择框6, 按钮_变卦, 按钮_综卦, 按钮_错卦});
    ui::followInterface(*this, [this] { showButtonCaptions(); });
}

void PrimaryWindow::showButtonCaptions()
{
    // The stage as the old captions tell it, kept through the new ones.
    const MovingLinesStage stage =
        m_markCaption.isEmpty() ? MovingLinesStage::Marking : movingLinesStage();
    m_markCaption = QCoreApplication::translate("HexagramWindow", "动爻");
    m_confirmCaption = QCoreApplication::translate("HexagramWindow", "确定");
    setMovingLinesStage(stage);
    按钮_综卦->setText(QCoreApplication::translate("HexagramWindow", "综卦"));
    按钮_错卦->setText(QCoreApplication::translate("HexagramWindow", "错卦"));
}

QCheckBox* PrimaryWindow::movingLineBox(int line) const
{
    return m_boxes.at(static_cast<std::size_t>(6 - line));
}

MovingLinesStage PrimaryWindow::movingLinesStage() const
{
    return 按钮_变卦->text() == m_markCaption ? MovingLinesStage::Marking
                                              : MovingLinesStage::Confirming;
}

void PrimaryWindow::setMovingLinesStage(MovingLinesStage stage)
{
    按钮_变卦->setText(stage == MovingLinesStage::Marking ? m_markCaption : m_confirmCaption);
}

} // namespace lumora::hexagram_windows
