// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/BookPage.h"

#include "database/HexagramLibrary.h"
#include "search/WingReferences.h"
#include "study_window/PageHtml.h"
#include "study_window/StudyLabels.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

using database::WingBook;
using database::WingParagraph;

// Characters of a chapter's first words in the contents.
constexpr qsizetype kFirstWords = 16;

QString bookHref(int book, const QString& anchor = {})
{
    return kBookScheme + u":"_s + QString::number(book) +
           (anchor.isEmpty() ? QString() : u"#"_s + anchor);
}

// A book's chapters: 朱熹's in 系辞 and 说卦, the two halves of 序卦, 杂卦
// whole. Each with its paragraphs, in order.
struct Chapter
{
    int number = 0; // 0: the book has none
    QString title;
    std::vector<const WingParagraph*> paragraphs;
    bool again = false; // a part of a chapter that stands apart from the rest
};

std::vector<Chapter> chaptersOf(WingBook book, std::span<const WingParagraph> paragraphs,
                                const StudyLabels& labels)
{
    std::vector<Chapter> chapters;
    for (const WingParagraph& p : paragraphs) {
        int number = p.chapter;
        QString title;
        if (number > 0) {
            title = QCoreApplication::translate("StudyText", "第%1章").arg(labels.numeral(number));
        } else if (book == WingBook::Xugua) {
            // Its two paragraphs go with the two halves of the classic.
            number = p.paragraph;
            title = p.paragraph == 1 ? QCoreApplication::translate("StudyText", "上篇")
                                     : QCoreApplication::translate("StudyText", "下篇");
        }
        if (chapters.empty() || chapters.back().number != number) {
            // 朱熹 moved 天一地二 to the head of his ninth chapter; the received
            // order keeps it before the eleventh.
            const bool again = number > 0 && std::any_of(chapters.begin(), chapters.end(),
                                                         [number](const Chapter& c) {
                                                             return c.number == number;
                                                         });
            chapters.push_back({number, title, {}, again});
        }
        chapters.back().paragraphs.push_back(&p);
    }
    return chapters;
}

class BookBuilder
{
public:
    BookBuilder(const database::HexagramLibrary& library, const StudyOptions& options,
                const StudyMark& mark)
        : m_library(library), m_classic(library.classic()), m_options(options), m_mark(mark),
          m_labels(studyLabels(options.traditional)),
          m_chinese(chineseStudyLabels(options.traditional))
    {
    }

    StudyPage contents()
    {
        StudyPage page;
        const QString title = m_labels.tenWings;
        page.title = m_labels.windowTitle + m_labels.colon + title;
        page.fileName = m_labels.windowTitle + u"-"_s + title;
        QString& html = page.html;
        html += missingNotice();
        html += heading(1, title,
                        m_labels.english    ? m_chinese.tenWings
                        : m_options.english ? u"The Appendixes"_s
                                            : QString());
        html += u"<p>"_s +
                QCoreApplication::translate("StudyText", "彖传、象传与文言，随经文见于各卦之页，如")
                    .toHtmlEscaped() +
                u" "_s + pageLink(kStudyScheme + u":111111"_s, hexagramName(1)) +
                m_labels.comma.toHtmlEscaped() +
                pageLink(kStudyScheme + u":000000"_s, hexagramName(2)) +
                QCoreApplication::translate("StudyText", "。").toHtmlEscaped() + u"</p>"_s;
        for (const database::WingBookTitle& book : m_classic.books) {
            const int number = static_cast<int>(book.book);
            // The book's name, and beside it its other name: Legge's title
            // under the Chinese, the Chinese in the English interface.
            const QString beside = m_labels.english || m_options.english
                                       ? otherTitleOf(book).toHtmlEscaped()
                                       : QString();
            html += u"<h2>"_s + pageLink(bookHref(number), shownTitleOf(book)) +
                    (beside.isEmpty() ? QString()
                                      : u" <span class=\"enhead\">"_s + beside + u"</span>"_s) +
                    u"</h2>"_s;
            for (const Chapter& chapter :
                 chaptersOf(book.book, m_classic.paragraphsOf(book.book), m_labels)) {
                if (chapter.number == 0 || chapter.again)
                    continue;
                html += u"<p class=\"toc\">"_s +
                        pageLink(bookHref(number, chapterAnchor(chapter.number)), chapter.title) +
                        u"　"_s + firstWords(*chapter.paragraphs.front()).toHtmlEscaped() +
                        u"</p>"_s;
            }
        }
        return page;
    }

    StudyPage book(WingBook which)
    {
        StudyPage page;
        const database::WingBookTitle* book = m_classic.title(which);
        const QString title = book ? shownTitleOf(*book) : QString();
        page.title = m_labels.windowTitle + m_labels.colon + title;
        page.fileName = m_labels.windowTitle + u"-"_s + title;
        QString& html = page.html;
        html += missingNotice();
        if (!m_options.printed)
            html += navigation(which);
        html += heading(1, title,
                        book && (m_labels.english || m_options.english) ? otherTitleOf(*book)
                                                                        : QString());
        const std::vector<Chapter> chapters =
            chaptersOf(which, m_classic.paragraphsOf(which), m_labels);
        // The chapters at the top, to go to one.
        QStringList toc;
        for (const Chapter& chapter : chapters) {
            if (chapter.number > 0 && !chapter.again)
                toc << link(u"#"_s + chapterAnchor(chapter.number), chapter.title);
        }
        if (!toc.isEmpty() && !m_options.printed)
            html += u"<p class=\"toc\">"_s + toc.join(u"　"_s) + u"</p>"_s;
        const search::WingReferences references(m_library);
        for (const Chapter& chapter : chapters) {
            if (chapter.again) {
                html += heading(2, chapter.title);
                html +=
                    u"<p class=\"position\">"_s +
                    QCoreApplication::translate("StudyText", "此节，朱熹《本义》移于第%1章之首。")
                        .arg(m_labels.numeral(chapter.number))
                        .toHtmlEscaped() +
                    u"</p>"_s;
            } else if (chapter.number > 0) {
                html += heading(2, chapter.title, {},
                                m_options.printed ? QString() : chapterAnchor(chapter.number));
            }
            for (const WingParagraph* p : chapter.paragraphs)
                html += paragraph(*p, references);
        }
        if (!m_options.printed)
            html += navigation(which);
        return page;
    }

private:
    // A link on screen; its text alone on paper.
    QString pageLink(const QString& href, const QString& text) const
    {
        return m_options.printed ? text.toHtmlEscaped() : link(href, text);
    }

    QString titleOf(const database::WingBookTitle& book) const
    {
        return QString::fromStdString(m_options.traditional && !book.traditionalTitle.empty()
                                          ? book.traditionalTitle
                                          : book.title);
    }

    // The title a book's heading shows: its English one (Legge's) in the
    // English interface where the database has it, its Chinese one otherwise;
    // and the other one, shown beside it.
    QString shownTitleOf(const database::WingBookTitle& book) const
    {
        return m_labels.english && !book.englishTitle.empty()
                   ? QString::fromStdString(book.englishTitle)
                   : titleOf(book);
    }

    QString otherTitleOf(const database::WingBookTitle& book) const
    {
        if (m_labels.english)
            return book.englishTitle.empty() ? QString() : titleOf(book);
        return QString::fromStdString(book.englishTitle);
    }

    QString hexagramName(int number) const
    {
        const database::HexagramEntry* entry = m_library.entry(number);
        if (!entry)
            return QString::number(number);
        return QString::fromStdString(m_options.traditional && !entry->traditionalName.empty()
                                          ? entry->traditionalName
                                          : entry->name);
    }

    QString textOf(const WingParagraph& p) const
    {
        return QString::fromStdString(
            m_options.traditional && !p.traditional.empty() ? p.traditional : p.simplified);
    }

    QString firstWords(const WingParagraph& p) const
    {
        const QString text = textOf(p);
        const qsizetype stop = text.indexOf(u'。');
        if (stop >= 0 && stop < kFirstWords)
            return text.left(stop + 1);
        return text.left(kFirstWords) + u"……"_s;
    }

    QString paragraph(const WingParagraph& p, const search::WingReferences& references)
    {
        const std::string& text =
            m_options.traditional && !p.traditional.empty() ? p.traditional : p.simplified;
        DecoratedText decorated(text);
        // On paper the page has no links and nothing to scroll to.
        const bool screen = !m_options.printed;
        for (const search::WingReference& r : references.find(p.book, p.simplified)) {
            const database::HexagramEntry* entry = m_library.entry(r.number);
            if (entry && screen)
                decorated.link(r.start, r.length,
                               kStudyScheme + u":"_s + QString::fromStdString(entry->code.text()));
        }
        if (m_mark.text == StudyMark::Text::Paragraph && m_mark.paragraph == p.paragraph)
            decorated.mark(m_mark.ranges);
        QString html =
            u"<p class=\"text\">"_s +
            (screen ? u"<a name=\""_s + paragraphAnchor(p.paragraph) + u"\"></a>"_s : QString()) +
            decorated.html(m_markAnchored) + u"</p>"_s;
        if (m_options.english) {
            for (const database::LeggeParagraph& english : p.english)
                html += paragraphs(english.english, u"en"_s);
        }
        return html;
    }

    // The contents, and the books before and after this one.
    QString navigation(WingBook which) const
    {
        const int number = static_cast<int>(which);
        QStringList parts;
        parts << link(bookHref(0), QCoreApplication::translate("StudyText", "目录"));
        for (const int other : {number - 1, number + 1}) {
            if (const database::WingBookTitle* book = m_classic.title(WingBook(other)))
                parts << link(bookHref(other), (other < number ? u"← "_s : QString()) +
                                                   titleOf(*book) +
                                                   (other > number ? u" →"_s : QString()));
        }
        return u"<p class=\"toc\">"_s + parts.join(u"　　"_s) + u"</p>"_s;
    }

    QString missingNotice() const
    {
        if (!m_classic.paragraphs.empty())
            return {};
        return u"<p class=\"notice\">"_s +
               QCoreApplication::translate("StudyText",
                                           "此数据库较旧，没有系辞、说卦、序卦与杂卦。")
                   .toHtmlEscaped() +
               u"</p>"_s;
    }

    const database::HexagramLibrary& m_library;
    const database::ClassicTexts& m_classic;
    const StudyOptions& m_options;
    const StudyMark& m_mark;
    const StudyLabels& m_labels;
    const StudyLabels& m_chinese;
    bool m_markAnchored = false;
};

} // namespace

QString chapterAnchor(int chapter)
{
    return u"c"_s + QString::number(chapter);
}

QString paragraphAnchor(int paragraph)
{
    return u"p"_s + QString::number(paragraph);
}

StudyPage buildBookPage(const database::HexagramLibrary& library, int book,
                        const StudyOptions& options, const StudyMark& mark)
{
    BookBuilder builder(library, options, mark);
    if (book >= 1 && book <= database::kWingBooks)
        return builder.book(WingBook(book));
    return builder.contents();
}

} // namespace lumora::study_window
