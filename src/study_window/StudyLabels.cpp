// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyLabels.h"

#include "ui/Translations.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

// The labels from their sources, each through words().
StudyLabels labelsOf(QString (*words)(const char*))
{
    StudyLabels l;
    l.windowTitle = words(QT_TRANSLATE_NOOP("StudyText", "研读"));
    l.number = words(QT_TRANSLATE_NOOP("StudyText", "第%1卦"));
    l.openInWindows = words(QT_TRANSLATE_NOOP("StudyText", "在卦窗中打开"));
    l.openLink = words(QT_TRANSLATE_NOOP("StudyText", "在卦窗中打开%1"));
    l.yangLine = words(QT_TRANSLATE_NOOP("StudyText", "阳爻"));
    l.yinLine = words(QT_TRANSLATE_NOOP("StudyText", "阴爻"));
    l.missing = words(QT_TRANSLATE_NOOP("StudyText", "此数据库较旧，缺少%1，下面只有已有的内容。"));
    l.noTexts = words(QT_TRANSLATE_NOOP("StudyText", "数据库中没有此卦的经文。"));
    l.allProper = words(QT_TRANSLATE_NOOP("StudyText", "六爻皆当位"));
    l.noneProper = words(QT_TRANSLATE_NOOP("StudyText", "六爻皆不当位"));
    l.someProper = words(QT_TRANSLATE_NOOP("StudyText", "六爻当位者%1：%2"));
    l.trigrams = words(QT_TRANSLATE_NOOP("StudyText", "上下卦"));
    l.upper = words(QT_TRANSLATE_NOOP("StudyText", "上卦"));
    l.lower = words(QT_TRANSLATE_NOOP("StudyText", "下卦"));
    l.trigram = words(QT_TRANSLATE_NOOP("StudyText", "卦"));
    l.image = words(QT_TRANSLATE_NOOP("StudyText", "象"));
    l.nature = words(QT_TRANSLATE_NOOP("StudyText", "性"));
    l.family = words(QT_TRANSLATE_NOOP("StudyText", "家人"));
    l.direction = words(QT_TRANSLATE_NOOP("StudyText", "方位（后天）"));
    l.related = words(QT_TRANSLATE_NOOP("StudyText", "相关之卦"));
    l.inverse = words(QT_TRANSLATE_NOOP("StudyText", "综卦"));
    l.complement = words(QT_TRANSLATE_NOOP("StudyText", "错卦"));
    l.nuclear = words(QT_TRANSLATE_NOOP("StudyText", "互卦"));
    l.changes = words(QT_TRANSLATE_NOOP("StudyText", "之卦"));
    l.changeOfLine = words(QT_TRANSLATE_NOOP("StudyText", "%1变"));
    l.judgement = words(QT_TRANSLATE_NOOP("StudyText", "卦辞"));
    l.tuan = words(QT_TRANSLATE_NOOP("StudyText", "彖传"));
    l.greatImage = words(QT_TRANSLATE_NOOP("StudyText", "大象"));
    l.lines = words(QT_TRANSLATE_NOOP("StudyText", "爻辞"));
    l.wenyan = words(QT_TRANSLATE_NOOP("StudyText", "文言"));
    l.sequence = words(QT_TRANSLATE_NOOP("StudyText", "序卦"));
    l.miscellany = words(QT_TRANSLATE_NOOP("StudyText", "杂卦"));
    l.tenWings = words(QT_TRANSLATE_NOOP("StudyText", "十翼"));
    l.yangPlace = words(QT_TRANSLATE_NOOP("StudyText", "阳位"));
    l.yinPlace = words(QT_TRANSLATE_NOOP("StudyText", "阴位"));
    l.proper = words(QT_TRANSLATE_NOOP("StudyText", "当位"));
    l.notProper = words(QT_TRANSLATE_NOOP("StudyText", "不当位"));
    l.central = words(QT_TRANSLATE_NOOP("StudyText", "得中"));
    l.responds = words(QT_TRANSLATE_NOOP("StudyText", "与%1有应"));
    l.doesNotRespond = words(QT_TRANSLATE_NOOP("StudyText", "与%1无应"));
    l.bears = words(QT_TRANSLATE_NOOP("StudyText", "上承%1"));
    l.rides = words(QT_TRANSLATE_NOOP("StudyText", "下乘%1"));
    l.softBearsHard = words(QT_TRANSLATE_NOOP("StudyText", "柔承刚"));
    l.softRidesHard = words(QT_TRANSLATE_NOOP("StudyText", "柔乘刚"));
    l.separator = u" · "_s;
    l.colon = words(QT_TRANSLATE_NOOP("StudyText", "："));
    l.aside = words(QT_TRANSLATE_NOOP("StudyText", "%1（%2）"));
    l.comma = words(QT_TRANSLATE_NOOP("StudyText", "、"));
    l.useNine = words(QT_TRANSLATE_NOOP("StudyText", "用九"));
    l.useSix = words(QT_TRANSLATE_NOOP("StudyText", "用六"));
    l.find = words(QT_TRANSLATE_NOOP("StudyText", "查找："));
    l.notFound = words(QT_TRANSLATE_NOOP("StudyText", "未找到"));
    l.notFoundEnglishHidden = words(QT_TRANSLATE_NOOP("StudyText", "未找到（英文译文未显示）"));
    l.printTitle = words(QT_TRANSLATE_NOOP("StudyText", "打印"));
    l.printFailed = words(QT_TRANSLATE_NOOP(
        "StudyText", "打印失败：打印机没有接受这份文件。请检查打印机是否已连接、可以使用。"));
    l.pdfTitle = words(QT_TRANSLATE_NOOP("StudyText", "导出 PDF"));
    l.pdfFailed = words(QT_TRANSLATE_NOOP("StudyText", "无法写入 PDF 文件：%1"));
    l.pdfFilter = words(QT_TRANSLATE_NOOP("StudyText", "PDF 文件 (*.pdf)"));
    return l;
}

QString source(const char* text)
{
    return QString::fromUtf8(text);
}

QString english(const char* text)
{
    return QCoreApplication::translate("StudyText", text);
}

StudyLabels simplifiedLabels()
{
    return labelsOf(source);
}

StudyLabels traditionalLabels()
{
    StudyLabels l = simplifiedLabels();
    l.traditional = true;
    l.windowTitle = u"研讀"_s;
    l.openInWindows = u"在卦窗中打開"_s;
    l.openLink = u"在卦窗中打開%1"_s;
    l.yangLine = u"陽爻"_s;
    l.yinLine = u"陰爻"_s;
    l.missing = u"此數據庫較舊，缺少%1，下面只有已有的內容。"_s;
    l.noTexts = u"數據庫中沒有此卦的經文。"_s;
    l.allProper = u"六爻皆當位"_s;
    l.noneProper = u"六爻皆不當位"_s;
    l.someProper = u"六爻當位者%1：%2"_s;
    l.direction = u"方位（後天）"_s;
    l.related = u"相關之卦"_s;
    l.inverse = u"綜卦"_s;
    l.complement = u"錯卦"_s;
    l.changeOfLine = u"%1變"_s;
    l.judgement = u"卦辭"_s;
    l.tuan = u"彖傳"_s;
    l.lines = u"爻辭"_s;
    l.miscellany = u"雜卦"_s;
    l.yangPlace = u"陽位"_s;
    l.yinPlace = u"陰位"_s;
    l.proper = u"當位"_s;
    l.notProper = u"不當位"_s;
    l.responds = u"與%1有應"_s;
    l.doesNotRespond = u"與%1無應"_s;
    l.softBearsHard = u"柔承剛"_s;
    l.softRidesHard = u"柔乘剛"_s;
    l.notFoundEnglishHidden = u"未找到（英文譯文未顯示）"_s;
    l.printFailed = u"打印失敗：打印機沒有接受這份文件。請檢查打印機是否已連接、可以使用。"_s;
    l.pdfTitle = u"導出 PDF"_s;
    l.pdfFailed = u"無法寫入 PDF 文件：%1"_s;
    l.pdfFilter = u"PDF 文件 (*.pdf)"_s;
    return l;
}

} // namespace

QString StudyLabels::missingPart(const QString& part) const
{
    struct Name
    {
        const char16_t* part;
        const char16_t* simplified;
        const char16_t* traditional;
    };
    static constexpr Name kNames[] = {
        {u"卦名", u"卦名、拼音与全名", u"卦名、拼音與全名"},
        {u"经文", u"彖传、文言、繁体经文与英文译文", u"彖傳、文言、繁體經文與英文譯文"},
        {u"经文.繁体", u"繁体经文", u"繁體經文"},
        {u"经文.英文", u"英文译文", u"英文譯文"},
        {u"八卦", u"八卦之象", u"八卦之象"},
    };
    // Their English, by the simplified name.
    static constexpr const char* kEnglish[] = {
        QT_TRANSLATE_NOOP("StudyText", "卦名、拼音与全名"),
        QT_TRANSLATE_NOOP("StudyText", "彖传、文言、繁体经文与英文译文"),
        QT_TRANSLATE_NOOP("StudyText", "繁体经文"),
        QT_TRANSLATE_NOOP("StudyText", "英文译文"),
        QT_TRANSLATE_NOOP("StudyText", "八卦之象"),
    };
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        const Name& name = kNames[i];
        if (part != QStringView(name.part))
            continue;
        if (english)
            return QCoreApplication::translate("StudyText", kEnglish[i]);
        return QString::fromUtf16(traditional ? name.traditional : name.simplified);
    }
    // The tables of the other wings and the commentaries.
    if (part == u"传"_s || part == u"传文"_s)
        return QCoreApplication::translate("StudyText", "系辞、说卦、序卦与杂卦");
    if (part == u"传文英文"_s || part == u"经文英文"_s)
        return QCoreApplication::translate("StudyText", "十翼其余的英文译文");
    if (part == u"卦传"_s)
        return QCoreApplication::translate("StudyText", "各卦的序卦与杂卦");
    if (part == u"注"_s)
        return QCoreApplication::translate("StudyText", "王弼注与朱熹本义");
    // What no page shows: the second witness of 王弼注, the editions of 本义.
    if (part.startsWith(u"注."_s) || part == u"本义异文"_s)
        return {};
    return part;
}

const StudyLabels& chineseStudyLabels(bool traditional)
{
    static const StudyLabels simplified = simplifiedLabels();
    static const StudyLabels traditionalOnes = traditionalLabels();
    return traditional ? traditionalOnes : simplified;
}

const StudyLabels& studyLabels(bool traditional)
{
    // In the English interface, made anew whenever the catalogue may have changed.
    static StudyLabels inEnglish;
    if (ui::interfaceChoices().english()) {
        inEnglish = labelsOf(english);
        inEnglish.english = true;
        return inEnglish;
    }
    return chineseStudyLabels(traditional);
}

QString StudyLabels::numeral(int n) const
{
    return english ? QString::number(n) : chineseNumeral(n);
}

QString StudyLabels::trigramWord(const std::string& simplified, const QString& shown) const
{
    // The words of the trigram table's columns as the database gives them.
    static constexpr const char* kWords[] = {
        QT_TRANSLATE_NOOP("TrigramWord", "天"),   QT_TRANSLATE_NOOP("TrigramWord", "泽"),
        QT_TRANSLATE_NOOP("TrigramWord", "火"),   QT_TRANSLATE_NOOP("TrigramWord", "雷"),
        QT_TRANSLATE_NOOP("TrigramWord", "风"),   QT_TRANSLATE_NOOP("TrigramWord", "水"),
        QT_TRANSLATE_NOOP("TrigramWord", "山"),   QT_TRANSLATE_NOOP("TrigramWord", "地"),
        QT_TRANSLATE_NOOP("TrigramWord", "健"),   QT_TRANSLATE_NOOP("TrigramWord", "说"),
        QT_TRANSLATE_NOOP("TrigramWord", "丽"),   QT_TRANSLATE_NOOP("TrigramWord", "动"),
        QT_TRANSLATE_NOOP("TrigramWord", "入"),   QT_TRANSLATE_NOOP("TrigramWord", "陷"),
        QT_TRANSLATE_NOOP("TrigramWord", "止"),   QT_TRANSLATE_NOOP("TrigramWord", "顺"),
        QT_TRANSLATE_NOOP("TrigramWord", "父"),   QT_TRANSLATE_NOOP("TrigramWord", "母"),
        QT_TRANSLATE_NOOP("TrigramWord", "长男"), QT_TRANSLATE_NOOP("TrigramWord", "长女"),
        QT_TRANSLATE_NOOP("TrigramWord", "中男"), QT_TRANSLATE_NOOP("TrigramWord", "中女"),
        QT_TRANSLATE_NOOP("TrigramWord", "少男"), QT_TRANSLATE_NOOP("TrigramWord", "少女"),
        QT_TRANSLATE_NOOP("TrigramWord", "西北"), QT_TRANSLATE_NOOP("TrigramWord", "西"),
        QT_TRANSLATE_NOOP("TrigramWord", "南"),   QT_TRANSLATE_NOOP("TrigramWord", "东"),
        QT_TRANSLATE_NOOP("TrigramWord", "东南"), QT_TRANSLATE_NOOP("TrigramWord", "北"),
        QT_TRANSLATE_NOOP("TrigramWord", "东北"), QT_TRANSLATE_NOOP("TrigramWord", "西南"),
    };
    if (!english)
        return shown;
    for (const char* word : kWords) {
        if (simplified == word)
            return QCoreApplication::translate("TrigramWord", word) + u" "_s + shown;
    }
    return shown;
}

QString StudyLabels::trigramName(const std::string& simplified, const QString& shown) const
{
    if (!english)
        return shown;
    // The catalogue gives the name with its pinyin after it: "离 lí".
    const QString source = QString::fromStdString(simplified);
    const QString named = QCoreApplication::translate("Trigram", simplified.c_str());
    return named.startsWith(source) ? shown + named.mid(source.size()) : shown;
}

QString chineseNumeral(int n)
{
    static const QString kDigits = u"〇一二三四五六七八九"_s;
    if (n >= 0 && n < 10)
        return QString(kDigits[n]);
    if (n >= 10 && n < 100) {
        const QString tens = n >= 20 ? QString(kDigits[n / 10]) : QString();
        return tens + u"十"_s + (n % 10 ? QString(kDigits[n % 10]) : QString());
    }
    return QString::number(n);
}

} // namespace lumora::study_window
