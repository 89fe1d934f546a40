// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyLabels.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

StudyLabels simplifiedLabels()
{
    StudyLabels l;
    l.windowTitle = u"研读"_s;
    l.number = u"第%1卦"_s;
    l.openInWindows = u"在卦窗中打开"_s;
    l.missing = u"此数据库较旧，缺少%1，下面只有已有的内容。"_s;
    l.noTexts = u"数据库中没有此卦的经文。"_s;
    l.allProper = u"六爻皆当位"_s;
    l.noneProper = u"六爻皆不当位"_s;
    l.someProper = u"六爻当位者%1：%2"_s;
    l.trigrams = u"上下卦"_s;
    l.upper = u"上卦"_s;
    l.lower = u"下卦"_s;
    l.trigram = u"卦"_s;
    l.image = u"象"_s;
    l.nature = u"性"_s;
    l.family = u"家人"_s;
    l.direction = u"方位（后天）"_s;
    l.related = u"相关之卦"_s;
    l.inverse = u"综卦"_s;
    l.complement = u"错卦"_s;
    l.nuclear = u"互卦"_s;
    l.changes = u"之卦"_s;
    l.changeOfLine = u"%1变"_s;
    l.judgement = u"卦辞"_s;
    l.tuan = u"彖传"_s;
    l.greatImage = u"大象"_s;
    l.lines = u"爻辞"_s;
    l.wenyan = u"文言"_s;
    l.yangPlace = u"阳位"_s;
    l.yinPlace = u"阴位"_s;
    l.proper = u"当位"_s;
    l.notProper = u"不当位"_s;
    l.central = u"得中"_s;
    l.responds = u"与%1有应"_s;
    l.doesNotRespond = u"与%1无应"_s;
    l.bears = u"上承%1"_s;
    l.rides = u"下乘%1"_s;
    l.softBearsHard = u"柔承刚"_s;
    l.softRidesHard = u"柔乘刚"_s;
    l.separator = u" · "_s;
    l.find = u"查找："_s;
    l.notFound = u"未找到"_s;
    l.notFoundEnglishHidden = u"未找到（英文译文未显示）"_s;
    l.printTitle = u"打印"_s;
    l.printFailed = u"打印失败：打印机没有接受这份文件。请检查打印机是否已连接、可以使用。"_s;
    l.pdfTitle = u"导出 PDF"_s;
    l.pdfFailed = u"无法写入 PDF 文件：%1"_s;
    l.pdfFilter = u"PDF 文件 (*.pdf)"_s;
    return l;
}

StudyLabels traditionalLabels()
{
    StudyLabels l = simplifiedLabels();
    l.traditional = true;
    l.windowTitle = u"研讀"_s;
    l.openInWindows = u"在卦窗中打開"_s;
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
    for (const Name& name : kNames) {
        if (part == QStringView(name.part))
            return QString::fromUtf16(traditional ? name.traditional : name.simplified);
    }
    // The tables of the other wings and the commentaries.
    if (part == u"传"_s || part == u"传文"_s)
        return QCoreApplication::translate("lumora::study_window::StudyLabels",
                                           "系辞、说卦、序卦与杂卦");
    if (part == u"传文英文"_s || part == u"经文英文"_s)
        return QCoreApplication::translate("lumora::study_window::StudyLabels",
                                           "十翼其余的英文译文");
    if (part == u"卦传"_s)
        return QCoreApplication::translate("lumora::study_window::StudyLabels", "各卦的序卦与杂卦");
    if (part == u"注"_s || part.startsWith(u"注."_s))
        return QCoreApplication::translate("lumora::study_window::StudyLabels", "王弼注与朱熹本义");
    if (part == u"本义异文"_s)
        return QCoreApplication::translate("lumora::study_window::StudyLabels", "本义异文");
    return part;
}

const StudyLabels& studyLabels(bool traditional)
{
    static const StudyLabels simplified = simplifiedLabels();
    static const StudyLabels traditionalOnes = traditionalLabels();
    return traditional ? traditionalOnes : simplified;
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
