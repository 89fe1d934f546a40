// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace lumora::study_window {

// The study view's own texts in one script. The texts of the hexagrams come
// from the data; these are the headings and the words around them.
struct StudyLabels
{
    QString windowTitle; // "研读"
    QString number;      // "第%1卦"
    QString openInWindows;
    QString openLink;                          // the title of ↗: "在卦窗中打开%1"
    QString yangLine, yinLine;                 // the line pictures' titles
    QString missing;                           // "此数据库缺少%1…"
    QString noTexts;                           // the hexagram has no texts at all
    QString allProper, noneProper, someProper; // someProper: "六爻当位者%1：%2"
    QString trigrams, upper, lower, trigram, image, nature, family, direction;
    QString related, inverse, complement, nuclear, changes, changeOfLine; // "%1变"
    QString judgement, tuan, greatImage, lines, wenyan;
    QString sequence, miscellany, tenWings; // 序卦, 杂卦, 十翼
    QString yangPlace, yinPlace, proper, notProper, central;
    QString responds, doesNotRespond; // "与%1有应"
    QString bears, rides;             // "上承%1", "下乘%1"
    QString softBearsHard, softRidesHard;
    QString separator;       // between the parts of a line's position
    QString colon;           // after a label: "："
    QString aside;           // a word and its gloss: "%1（%2）"
    QString comma;           // between the items of a list: "、"
    QString useNine, useSix; // 用九, 用六
    // The window's own words: the search bar and the messages.
    QString find, notFound, notFoundEnglishHidden;
    QString printTitle, printFailed, pdfTitle, pdfFailed, pdfFilter;
    // What the database lacks, by the name the library gives it; empty for
    // what no page shows.
    QString missingPart(const QString& part) const;
    // A count of lines: a Chinese numeral, in English a number.
    QString numeral(int n) const;
    // A word of the trigram table (象, 性, 家人, 方位) as shown in the script;
    // in English after Legge's rendering from 说卦 ("strength 健").
    QString trigramWord(const std::string& simplified, const QString& shown) const;
    // A trigram's name as shown in the script; in English with its pinyin.
    QString trigramName(const std::string& simplified, const QString& shown) const;
    bool traditional = false;
    bool english = false; // the English interface's labels
};

// The labels in the script, or in the English interface in English.
const StudyLabels& studyLabels(bool traditional);
// The labels in Chinese in the script, whatever the interface's language: the
// Chinese names beside the English headings.
const StudyLabels& chineseStudyLabels(bool traditional);

// 0 … 99 as a Chinese numeral: 六, 十二, 二十.
QString chineseNumeral(int n);

} // namespace lumora::study_window
