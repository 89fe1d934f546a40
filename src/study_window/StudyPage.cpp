// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyPage.h"

#include "database/HexagramDatabase.h"
#include "database/HexagramPassages.h"
#include "model/LinePositions.h"
#include "model/Trigrams.h"
#include "study_window/PageHtml.h"
#include "study_window/PassageHtml.h"
#include "study_window/StudyLabels.h"
#include "study_window/StudyPlace.h"
#include "ui/ReadableColours.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

using database::Commentator;
using database::HexagramEntry;
using database::Passage;
using database::PassageKind;

// Builds the page of one code; one object per page.
class PageBuilder
{
public:
    PageBuilder(const database::HexagramLibrary& library, database::HexagramDatabase& database,
                const model::HexagramCode& code, const StudyOptions& options, const StudyMark& mark)
        : m_library(library), m_database(database), m_code(code), m_options(options), m_mark(mark),
          m_labels(studyLabels(options.traditional)),
          m_chinese(chineseStudyLabels(options.traditional)),
          m_positions(model::linePositions(code)), m_entry(library.entryByCode(code))
    {
        if (m_entry)
            m_passages = database::passagesByKind(library, m_entry->number);
        if (!m_passages.judgement)
            readTable();
    }

    StudyPage build()
    {
        StudyPage page;
        const QString name = nameOf(m_code);
        page.title = m_labels.windowTitle + m_labels.colon + name;
        // File systems and print queues take the full-width colon badly.
        page.fileName = m_labels.windowTitle + u"-"_s + name;
        QString& html = page.html;
        html += missingNotice();
        html += header(name);
        html += properSummary();
        html += trigrams();
        html += related();
        html += order();
        html += texts();
        return page;
    }

private:
    // Table 卦象's texts, for a hexagram whose passages the library lacks.
    void readTable()
    {
        try {
            m_table = m_database.lookupLineTexts(m_code);
            m_tableJudgementAndImage = m_database.lookupJudgementAndImage(m_code);
        } catch (const database::DataTypeError&) {
            // A field that is not text: the page shows what it has without it.
            m_table.reset();
        }
    }

    QString text(const Passage* passage) const
    {
        return QString::fromStdString(database::passageText(passage, m_options.traditional));
    }

    // A passage as its paragraphs, with Legge's English under each when asked
    // and the commentaries chosen under the words they follow.
    QString passage(const Passage* p)
    {
        if (!p)
            return {};
        DecoratedText text(database::passageText(p, m_options.traditional));
        if (m_mark.text == StudyMark::Text::Passage && m_mark.kind == p->kind &&
            m_mark.line == p->line)
            text.mark(m_mark.ranges);
        std::vector<PassageNote> notes;
        for (const Commentator c : {Commentator::WangBi, Commentator::ZhuXi}) {
            if (c == Commentator::WangBi ? m_options.wangBi : m_options.zhuXi)
                addNotes(c, *p, notes);
        }
        return passageHtml(text, notes, english(*p, text), m_markAnchored);
    }

    void addNotes(Commentator commentator, const Passage& p, std::vector<PassageNote>& into) const
    {
        const bool wangBi = commentator == Commentator::WangBi;
        for (const database::CommentaryNote* note :
             m_library.classic().notesOn(commentator, p.number, p.kind, p.line)) {
            PassageNote shown;
            shown.position = std::size_t(std::max(0, note->position));
            shown.label = wangBi ? QCoreApplication::translate("StudyText", "王弼注")
                                 : QCoreApplication::translate("StudyText", "本义");
            shown.cssClass = wangBi ? u"wangbi"_s : u"zhuxi"_s;
            shown.text = DecoratedText(m_options.traditional && !note->traditional.empty()
                                           ? note->traditional
                                           : note->simplified);
            if (m_mark.text == StudyMark::Text::Note && m_mark.commentator == commentator &&
                m_mark.note == note->order)
                shown.text.mark(m_mark.ranges);
            into.push_back(std::move(shown));
        }
    }

    // Legge's English of each paragraph of the passage: 文言 and the small
    // image of 用九/用六 paragraph by paragraph, the rest under its last one.
    std::vector<QStringList> english(const Passage& p, const DecoratedText& text) const
    {
        if (!m_options.english)
            return {};
        std::size_t count = 1;
        for (std::size_t i = 0; i < text.size(); ++i)
            count += text.at(i) == U'\n';
        std::vector<QStringList> byParagraph(count);
        const std::vector<const database::PassageEnglish*> parts =
            p.english.empty() ? m_library.classic().englishOf(p.number, p.kind, p.line)
                              : std::vector<const database::PassageEnglish*>{};
        for (const database::PassageEnglish* part : parts) {
            const std::size_t at =
                std::clamp<std::size_t>(std::size_t(std::max(part->paragraph, 1)), 1, count) - 1;
            byParagraph[at]
                << QString::fromStdString(part->english).split(u'\n', Qt::SkipEmptyParts);
        }
        if (!p.english.empty())
            byParagraph.back() = QString::fromStdString(p.english).split(u'\n', Qt::SkipEmptyParts);
        return byParagraph;
    }

    QString nameOf(const model::HexagramCode& code) const
    {
        if (const HexagramEntry* entry = m_library.entryByCode(code)) {
            const std::string& name = m_options.traditional && !entry->traditionalName.empty()
                                          ? entry->traditionalName
                                          : entry->name;
            return QString::fromStdString(name);
        }
        if (code == m_code && m_table)
            return QString::fromStdString(m_table->name);
        try {
            return QString::fromStdString(m_database.lookupLineTexts(code).name);
        } catch (const database::DataTypeError&) {
            return {}; // shown as the code alone
        }
    }

    QString missingNotice() const
    {
        QStringList parts;
        for (const std::string& missing : m_library.missing)
            parts << m_labels.missingPart(QString::fromStdString(missing));
        for (const std::string& missing : m_library.classic().missing)
            parts << m_labels.missingPart(QString::fromStdString(missing));
        parts.removeAll(QString());
        parts.removeDuplicates();
        QString html;
        if (!parts.isEmpty())
            html += u"<p class=\"notice\">"_s +
                    m_labels.missing.arg(parts.join(m_labels.comma)).toHtmlEscaped() + u"</p>"_s;
        if (!m_passages.judgement && (!m_table || m_table->name.empty()))
            html += u"<p class=\"notice\">"_s + m_labels.noTexts.toHtmlEscaped() + u"</p>"_s;
        return html;
    }

    QString header(const QString& name) const
    {
        const int size = 60 * m_options.zoomPercent / 100;
        QString figure = u"<table class=\"figure\" cellspacing=\"0\" cellpadding=\"2\">"_s;
        for (int line = 6; line >= 1; --line) {
            const bool yang = m_code.isYang(line);
            figure +=
                u"<tr><td><img src=\"%1\" width=\"%2\" height=\"%3\" title=\"%4\"></td>"_s.arg(
                    yang ? kYangPicture : kYinPicture, QString::number(size),
                    QString::number(size / 6),
                    (yang ? m_labels.yangLine : m_labels.yinLine).toHtmlEscaped());
            figure += u"<td class=\"linename\">"_s + lineName(line) + u"</td></tr>"_s;
        }
        figure += u"</table>"_s;

        QString title;
        if (m_entry)
            title += m_labels.number.arg(m_entry->number) + (m_labels.english ? u" "_s : u"　"_s);
        title += name.toHtmlEscaped();
        QString about;
        if (m_entry) {
            const std::string& fullName =
                m_options.traditional && !m_entry->traditionalFullName.empty()
                    ? m_entry->traditionalFullName
                    : m_entry->fullName;
            // In English with Legge's title beside the pinyin.
            const std::string pinyin = m_labels.english && !m_entry->leggeTitle.empty()
                                           ? m_entry->pinyin + " · " + m_entry->leggeTitle
                                           : m_entry->pinyin;
            about += u"<p class=\"pinyin\">"_s + escaped(pinyin) + u"</p>"_s;
            about += u"<p class=\"fullname\">"_s + escaped(fullName) + u"</p>"_s;
        }
        // On paper a link opens nothing.
        if (!m_options.printed)
            about += u"<p class=\"open\">"_s + link(kOpenScheme, m_code, m_labels.openInWindows) +
                     u"</p>"_s;
        const QString symbol = m_entry ? escaped(m_entry->symbol) : QString();
        const QString symbolWidth = QString::number(84 * m_options.zoomPercent / 100);
        return u"<table class=\"header\" width=\"100%\" cellspacing=\"0\"><tr>"_s
               u"<td class=\"symbol\" valign=\"middle\" width=\""_s +
               symbolWidth + u"\">"_s + symbol + u"</td><td valign=\"middle\"><h1>"_s + title +
               u"</h1>"_s + about + u"</td><td align=\"right\" valign=\"middle\">"_s + figure +
               u"</td></tr></table>"_s;
    }

    QString lineName(int line) const { return QString::fromStdString(m_code.lineName(line)); }

    QString properSummary() const
    {
        const int count = model::properPlaceCount(m_positions);
        QString summary;
        if (count == 6) {
            summary = m_labels.allProper;
        } else if (count == 0) {
            summary = m_labels.noneProper;
        } else {
            QStringList names;
            for (const model::LinePosition& p : m_positions) {
                if (p.proper)
                    names << lineName(p.line);
            }
            summary = m_labels.someProper.arg(m_labels.numeral(count), names.join(m_labels.comma));
        }
        return u"<p class=\"summary\">"_s + summary.toHtmlEscaped() + u"</p>"_s;
    }

    QString trigramRow(const QString& place, const std::string& key) const
    {
        const database::TrigramFacts* facts = m_library.trigram(key);
        QString row = u"<tr><td class=\"place\">"_s + place.toHtmlEscaped() + u"</td>"_s;
        if (!facts) {
            // Without the facts the model still names the trigram by its image.
            return row + u"<td>"_s + escaped(model::trigramName(key)) + u"</td></tr>"_s;
        }
        const bool t = m_options.traditional;
        // The word in the script; in English after Legge's rendering of it.
        auto pick = [t, this](const std::string& simplified, const std::string& traditional) {
            const QString shown =
                QString::fromStdString(t && !traditional.empty() ? traditional : simplified);
            return m_labels.trigramWord(simplified, shown).toHtmlEscaped();
        };
        const QString name = QString::fromStdString(
            t && !facts->traditionalName.empty() ? facts->traditionalName : facts->name);
        row += u"<td>"_s + escaped(facts->symbol) + u" "_s +
               m_labels.trigramName(facts->name, name).toHtmlEscaped() + u"</td>"_s;
        row += u"<td>"_s + pick(facts->image, facts->traditionalImage) + u"</td>"_s;
        row += u"<td>"_s + pick(facts->nature, facts->traditionalNature) + u"</td>"_s;
        row += u"<td>"_s + pick(facts->family, facts->traditionalFamily) + u"</td>"_s;
        row += u"<td>"_s + pick(facts->direction, facts->traditionalDirection) + u"</td></tr>"_s;
        return row;
    }

    QString trigrams() const
    {
        QString html = heading(2, m_labels.trigrams, beside(m_chinese.trigrams));
        html += u"<table class=\"trigrams\" cellspacing=\"0\" cellpadding=\"5\"><tr><th></th>"_s;
        for (const QString& column : {m_labels.trigram, m_labels.image, m_labels.nature,
                                      m_labels.family, m_labels.direction})
            html += u"<th>"_s + column.toHtmlEscaped() + u"</th>"_s;
        html += u"</tr>"_s;
        html += trigramRow(m_labels.upper, m_code.upperTrigramKey());
        html += trigramRow(m_labels.lower, m_code.lowerTrigramKey());
        return html + u"</table>"_s;
    }

    // A related hexagram: a link that shows it here, and one to the hexagram windows.
    QString relatedLink(const model::HexagramCode& code) const
    {
        const HexagramEntry* entry = m_library.entryByCode(code);
        QString text = entry ? QString::fromStdString(entry->symbol) + u" "_s : QString();
        const QString name = nameOf(code);
        text += name.isEmpty() ? QString::fromStdString(code.text()) : name;
        if (m_options.printed)
            return text.toHtmlEscaped();
        return link(kStudyScheme, code, text) + u" <span class=\"small\">"_s +
               link(kOpenScheme, code, u"↗"_s, m_labels.openLink.arg(text)) + u"</span>"_s;
    }

    QString related() const
    {
        QString html = heading(2, m_labels.related, beside(m_chinese.related));
        const QString gap = m_labels.english ? u"&nbsp;&nbsp;&nbsp; "_s : u"　　"_s;
        html += u"<p>"_s + m_labels.inverse + m_labels.colon + relatedLink(m_code.inverse()) + gap +
                m_labels.complement + m_labels.colon + relatedLink(m_code.complement()) + gap +
                m_labels.nuclear + m_labels.colon + relatedLink(m_code.nuclear()) + u"</p>"_s;
        const std::array<model::HexagramCode, 6> changes = m_code.singleLineChanges();
        QStringList parts;
        for (int line = 1; line <= 6; ++line) {
            parts << m_labels.changeOfLine.arg(lineName(line)) + u" "_s +
                         relatedLink(changes[static_cast<std::size_t>(line - 1)]);
        }
        html += u"<p>"_s + m_labels.changes + m_labels.colon +
                parts.join(m_labels.english ? u"&nbsp; "_s : u"　"_s) + u"</p>"_s;
        return html;
    }

    QString position(const model::LinePosition& p) const
    {
        QStringList parts;
        parts << (p.yangPlace ? m_labels.yangPlace : m_labels.yinPlace);
        parts << (p.proper ? m_labels.proper : m_labels.notProper);
        if (p.central)
            parts << m_labels.central;
        parts
            << (p.responds ? m_labels.responds : m_labels.doesNotRespond).arg(lineName(p.partner));
        // 承 and 乘 are said of a soft line beside a hard one, as the
        // commentaries use them; two lines of one kind have neither.
        if (p.above && !p.yang && p.aboveYang)
            parts << m_labels.aside.arg(m_labels.bears.arg(lineName(p.above)),
                                        m_labels.softBearsHard);
        if (p.below && !p.yang && p.belowYang)
            parts << m_labels.aside.arg(m_labels.rides.arg(lineName(p.below)),
                                        m_labels.softRidesHard);
        return u"<p class=\"position\">"_s + parts.join(m_labels.separator).toHtmlEscaped() +
               u"</p>"_s;
    }

    // What 序卦 says of the hexagram's place (from the sentence that brought in
    // the one before it), with links to the hexagrams before and after it,
    // and the phrase of 杂卦 that names it.
    QString order() const
    {
        if (!m_entry)
            return {};
        const database::ClassicTexts& classic = m_library.classic();
        const database::HexagramWing* sequence = classic.sequence(m_entry->number);
        const database::HexagramWing* miscellany = classic.miscellany(m_entry->number);
        const bool en = m_options.english;
        const bool t = m_options.traditional;
        auto pick = [t](const std::string& simplified, const std::string& traditional) {
            return t && !traditional.empty() ? traditional : simplified;
        };
        QString html;
        // 乾 and 坤 have no sentence of their own: their links still.
        if (sequence || !classic.hexagramWings.empty()) {
            html +=
                heading(2, m_labels.sequence, beside(m_chinese.sequence, u"The Orderly Sequence"_s),
                        m_options.printed ? QString() : u"order"_s);
        }
        if (sequence) {
            html += paragraphs(pick(sequence->simplified, sequence->traditional) +
                                   pick(sequence->gloss, sequence->traditionalGloss),
                               u"text"_s);
            if (en && !sequence->english.empty())
                html += paragraphs(sequence->english, u"en"_s);
        }
        if (!html.isEmpty()) {
            QStringList neighbours;
            if (const HexagramEntry* before = m_library.entry(m_entry->number - 1))
                neighbours << QCoreApplication::translate("StudyText", "前一卦").toHtmlEscaped() +
                                  u" "_s + orderLink(*before);
            if (const HexagramEntry* after = m_library.entry(m_entry->number + 1))
                neighbours << QCoreApplication::translate("StudyText", "后一卦").toHtmlEscaped() +
                                  u" "_s + orderLink(*after);
            html += u"<p class=\"sequence\">"_s + neighbours.join(u"　　"_s) + u"</p>"_s;
        }
        if (miscellany) {
            html += heading(2, m_labels.miscellany,
                            beside(m_chinese.miscellany, u"The Hexagrams Taken Promiscuously"_s));
            html += paragraphs(pick(miscellany->simplified, miscellany->traditional), u"text"_s);
            if (en && !miscellany->english.empty())
                html += paragraphs(miscellany->english, u"en"_s);
        }
        return html;
    }

    QString orderLink(const HexagramEntry& entry) const
    {
        const QString text = QString::fromStdString(entry.symbol) + u" "_s + nameOf(entry.code);
        return m_options.printed ? text.toHtmlEscaped() : link(kStudyScheme, entry.code, text);
    }

    // What a heading shows after its label: in the English interface its
    // Chinese name, under the Chinese labels Legge's title for it where he
    // gives one and his English is shown.
    QString beside(const QString& chinese, const QString& legge = {}) const
    {
        if (m_labels.english)
            return chinese;
        return m_options.english ? legge : QString();
    }

    // A passage's anchor; none on paper, which has nothing to scroll to.
    QString anchor(PassageKind kind, int line) const
    {
        return m_options.printed ? QString() : passageAnchor(kind, line);
    }

    QString texts()
    {
        QString html;
        if (m_passages.judgement) {
            html += heading(2, m_labels.judgement, beside(m_chinese.judgement, u"Judgement"_s),
                            anchor(PassageKind::Judgement, 0));
            html += passage(m_passages.judgement);
            if (m_passages.tuan) {
                html +=
                    heading(2, m_labels.tuan, beside(m_chinese.tuan, u"Treatise on the Thwan"_s),
                            anchor(PassageKind::Tuan, 0));
                html += passage(m_passages.tuan);
            }
            html += heading(2, m_labels.greatImage,
                            beside(m_chinese.greatImage, u"The Great Symbolism"_s),
                            anchor(PassageKind::GreatImage, 0));
            html += passage(m_passages.greatImage);
        } else if (m_table) {
            // 卦辞 and 卦象 joined by two line breaks.
            const std::string& joined = m_tableJudgementAndImage;
            const std::size_t gap = joined.find("\r\n\r\n");
            html += heading(2, m_labels.judgement, beside(m_chinese.judgement));
            html += paragraphs(joined.substr(0, gap), u"text"_s);
            if (gap != std::string::npos) {
                html += heading(2, m_labels.greatImage, beside(m_chinese.greatImage));
                html += paragraphs(joined.substr(gap + 4), u"text"_s);
            }
        }

        html += heading(2, m_labels.lines, beside(m_chinese.lines, u"The lines"_s));
        for (const model::LinePosition& p : m_positions) {
            const std::size_t n = static_cast<std::size_t>(p.line - 1);
            html += heading(3, lineName(p.line), {}, anchor(PassageKind::LineText, p.line));
            if (m_passages.judgement) {
                html += passage(m_passages.lineTexts[n]);
                html += passage(m_passages.smallImages[n]);
            } else if (m_table) {
                html += paragraphs(m_table->statement(p.line), u"text"_s);
            }
            html += position(p);
        }
        if (m_passages.useText) {
            html += heading(3, m_code.isYang(1) ? m_labels.useNine : m_labels.useSix,
                            beside(m_code.isYang(1) ? m_chinese.useNine : m_chinese.useSix),
                            anchor(PassageKind::UseText, 0));
            html += passage(m_passages.useText);
            html += passage(m_passages.useImage);
        }
        if (m_passages.wenyan) {
            html += heading(2, m_labels.wenyan, beside(m_chinese.wenyan),
                            anchor(PassageKind::Wenyan, 0));
            html += passage(m_passages.wenyan);
        }
        return html;
    }

    const database::HexagramLibrary& m_library;
    database::HexagramDatabase& m_database;
    const model::HexagramCode& m_code;
    const StudyOptions& m_options;
    const StudyMark& m_mark;
    const StudyLabels& m_labels;
    const StudyLabels& m_chinese;
    model::LinePositions m_positions;
    const HexagramEntry* m_entry;
    database::HexagramPassages m_passages;
    std::optional<database::HexagramRecord> m_table;
    std::string m_tableJudgementAndImage;
    bool m_markAnchored = false;
};

} // namespace

StudyPage buildStudyPage(const database::HexagramLibrary& library,
                         database::HexagramDatabase& database, const model::HexagramCode& code,
                         const StudyOptions& options, const StudyMark& mark)
{
    return PageBuilder(library, database, code, options, mark).build();
}

StudyPage buildStudyPage(const database::HexagramLibrary& library,
                         database::HexagramDatabase& database, const model::HexagramCode& code,
                         const StudyOptions& options)
{
    return buildStudyPage(library, database, code, options, StudyMark{});
}

QString passageAnchor(PassageKind kind, int line)
{
    switch (kind) {
    case PassageKind::Judgement:
        return u"judgement"_s;
    case PassageKind::Tuan:
        return u"tuan"_s;
    case PassageKind::GreatImage:
        return u"image"_s;
    case PassageKind::LineText:
    case PassageKind::SmallImage:
        return u"line"_s + QString::number(line);
    case PassageKind::UseText:
    case PassageKind::UseImage:
        return u"use"_s;
    case PassageKind::Wenyan:
        return u"wenyan"_s;
    }
    return {};
}

QString studyStyleSheet(int zoomPercent, const StudyColours& colours)
{
    // Accents chosen for white paper, each moved until it reads on the base.
    auto colour = [&colours](const QColor& wanted) {
        return ui::readableOn(wanted, colours.base, 5.0).name();
    };
    const QString secondary = colour(ui::mixed(colours.text, colours.base, 0.3));
    const QString heading = colour(QColor(0x7a, 0x10, 0x10));
    const QString notice = colour(QColor(0xa0, 0x40, 0x00));
    const QString english = colour(QColor(0x1a, 0x3a, 0x6a));
    const QString link = colour(colours.link);
    auto px = [zoomPercent](int size) { return QString::number(size * zoomPercent / 100); };
    return u"h1 { font-size: "_s + px(30) +
           u"px; font-weight: bold; margin: 0; }"_s
           u"h2 { font-size: "_s +
           px(21) + u"px; font-weight: bold; color: "_s + heading +
           u";"_s
           u" margin-top: "_s +
           px(18) + u"px; margin-bottom: "_s + px(6) +
           u"px; }"_s
           u"h3 { font-size: "_s +
           px(18) + u"px; font-weight: bold; margin-top: "_s + px(12) + u"px; margin-bottom: "_s +
           px(4) +
           u"px; }"_s
           u"p { margin-top: "_s +
           px(3) + u"px; margin-bottom: "_s + px(3) +
           u"px; }"_s
           u".symbol { font-size: "_s +
           px(64) + u"px; padding-right: "_s + px(12) +
           u"px; }"_s
           u".pinyin { font-size: "_s +
           px(18) + u"px; color: "_s + secondary +
           u"; }"_s
           u".fullname { font-size: "_s +
           px(18) +
           u"px; }"_s
           u".linename { font-size: "_s +
           px(14) + u"px; color: "_s + secondary +
           u"; }"_s
           u".summary { font-weight: bold; margin-top: "_s +
           px(10) +
           u"px; }"_s
           u".notice { color: "_s +
           notice +
           u"; }"_s
           u".position { font-size: "_s +
           px(14) + u"px; color: "_s + secondary +
           u"; }"_s
           u".en { font-family: 'Noto Serif', 'DejaVu Serif', serif; color: "_s +
           english +
           u";"_s
           u" margin-left: "_s +
           px(12) +
           u"px; }"_s
           u".enhead { font-family: 'Noto Serif', 'DejaVu Serif', serif; font-weight: normal;"_s
           u" font-size: "_s +
           px(15) + u"px; color: "_s + english +
           u"; }"_s
           u".small { font-size: "_s +
           px(12) +
           u"px; }"_s
           u"th { font-weight: normal; color: "_s +
           secondary +
           u"; text-align: left; }"_s
           u"a { color: "_s +
           link + u"; text-decoration: none; }"_s;
}

} // namespace lumora::study_window
