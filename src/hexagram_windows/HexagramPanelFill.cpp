// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/HexagramPanelFill.h"

#include "database/HexagramRecord.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowAccessibility.h"
#include "hexagram_windows/LinePictures.h"
#include "hexagram_windows/PanelTexts.h"
#include "model/Trigrams.h"
#include "ui/Translations.h"

#include <QCoreApplication>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

// Texts from the database break lines with "\r\n"; a text box shows line breaks.
QString displayText(const QString& prefix, const std::string& text)
{
    QString shown = prefix + QString::fromStdString(text);
    shown.replace(u"\r\n"_s, u"\n"_s);
    return shown;
}

// Written through the document: the box's own setPlainText formats and lays
// out the text once more, which costs about as much as the rest of the fill.
// The cursor goes back to the start as it would there.
void writeTextBox(QPlainTextEdit& box, const QString& text)
{
    box.document()->setPlainText(text);
    box.setTextCursor(QTextCursor(box.document()));
}

} // namespace

bool setTabCaption(QTabWidget& tabs, int index, const QString& caption)
{
    if (index < 0 || index >= tabs.count())
        return false;
    tabs.setTabText(index, caption);
    tabs.update();
    return true;
}

void writeHexagramPanel(HexagramWindow& window, const model::HexagramCode& code,
                        const QString& captionPrefix, PanelTexts& texts)
{
    for (int k = 1; k <= 6; ++k) {
        const QString name = QString::fromStdString(code.lineName(k));
        window.lineNameLabel(k)->setText(name);
        setTabCaption(*window.高级选择夹1, HexagramWindow::lineTab(k), name);
        window.linePicture(k)->setPixmap(code.isYang(k) ? yangLinePicture() : yinLinePicture());
    }
    nameLinesForAssistiveTools(window, code);

    const database::HexagramRecord record = texts.lineTexts(code);
    window.setWindowTitle(texts.fixedText(captionPrefix) + QString::fromStdString(record.name));
    // Top line first: 编辑框6 … 编辑框1.
    const QString statementPrefix =
        texts.fixedText(QString::fromUtf8(QT_TRANSLATE_NOOP("PanelText", "爻辞：")));
    for (int k = 6; k >= 1; --k)
        writeTextBox(*window.statementBox(k), displayText(statementPrefix, record.statement(k)));

    writeTextBox(
        *window.编辑框7,
        displayText(texts.fixedText(QString::fromUtf8(QT_TRANSLATE_NOOP("PanelText", "卦辞："))),
                    texts.judgementAndImage(code)));

    window.透明标签9->setText(QString::fromStdString(texts.trigramName(code.lowerTrigramKey())));
    window.透明标签7->setText(QString::fromStdString(texts.trigramName(code.upperTrigramKey())));
    // The designed labels hold one character, the image: in English its word
    // (说卦's, as the study view gives it) is the labels' tooltip.
    const bool english = ui::interfaceChoices().english();
    for (const auto& [label, key, place] :
         {std::tuple{window.透明标签7, code.upperTrigramKey(),
                     QCoreApplication::translate("HexagramWindowAccessibility", "上卦")},
          std::tuple{window.透明标签9, code.lowerTrigramKey(),
                     QCoreApplication::translate("HexagramWindowAccessibility", "下卦")}}) {
        const std::string image = model::trigramName(key);
        label->setToolTip(
            english ? QCoreApplication::translate("HexagramWindow", "%1：%2")
                          .arg(place, QCoreApplication::translate("TrigramWord", image.c_str()))
                    : QString());
    }
}

} // namespace lumora::hexagram_windows
