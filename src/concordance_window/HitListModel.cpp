// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/HitListModel.h"

#include "database/HexagramLibrary.h"
#include "model/HexagramCode.h"
#include "search/TextKinds.h"
#include "ui/Translations.h"

#include <QCoreApplication>

#include <optional>

namespace lumora::concordance_window {

namespace {

// Characters of context on each side of the first match.
constexpr std::size_t kContext = 18;

QString lineLabel(const search::ConcordanceText& text)
{
    return QString::fromStdString(text.code.lineName(text.line));
}

QString place(const char* text)
{
    return QCoreApplication::translate("HitText", text);
}

// The passage of a kind in the text's hexagram, at the text's line.
QString passagePlace(const search::ConcordanceText& text, database::PassageKind kind)
{
    using database::PassageKind;
    const bool allYang = text.code == "111111";
    switch (kind) {
    case PassageKind::Judgement:
        return place(QT_TRANSLATE_NOOP("HitText", "卦辞"));
    case PassageKind::Tuan:
        return place(QT_TRANSLATE_NOOP("HitText", "彖传"));
    case PassageKind::GreatImage:
        return place(QT_TRANSLATE_NOOP("HitText", "大象"));
    case PassageKind::LineText:
        return lineLabel(text);
    case PassageKind::SmallImage:
        return place(QT_TRANSLATE_NOOP("HitText", "%1 小象")).arg(lineLabel(text));
    case PassageKind::UseText:
        return allYang ? place(QT_TRANSLATE_NOOP("HitText", "用九"))
                       : place(QT_TRANSLATE_NOOP("HitText", "用六"));
    case PassageKind::UseImage:
        return place(QT_TRANSLATE_NOOP("HitText", "%1 小象"))
            .arg(allYang ? place(QT_TRANSLATE_NOOP("HitText", "用九"))
                         : place(QT_TRANSLATE_NOOP("HitText", "用六")));
    case PassageKind::Wenyan:
        return place(QT_TRANSLATE_NOOP("HitText", "文言"));
    }
    return {};
}

QString bookTitle(database::WingBook book)
{
    switch (book) {
    case database::WingBook::XiciUpper:
        return place(QT_TRANSLATE_NOOP("HitText", "系辞上传"));
    case database::WingBook::XiciLower:
        return place(QT_TRANSLATE_NOOP("HitText", "系辞下传"));
    case database::WingBook::Shuogua:
        return place(QT_TRANSLATE_NOOP("HitText", "说卦传"));
    case database::WingBook::Xugua:
        return place(QT_TRANSLATE_NOOP("HitText", "序卦传"));
    case database::WingBook::Zagua:
        return place(QT_TRANSLATE_NOOP("HitText", "杂卦传"));
    }
    return {};
}

QString headOf(const search::ConcordanceText& text)
{
    // A paragraph of a book lies in no hexagram.
    if (search::wingBookOf(text.kind))
        return placeOf(text);
    const bool traditional = ui::interfaceChoices().traditional() && !text.traditionalName.empty();
    return QCoreApplication::translate("HitText", "第%1卦 %2 · %3")
        .arg(text.number)
        .arg(QString::fromStdString(traditional ? text.traditionalName : text.name), placeOf(text));
}

} // namespace

QString placeOf(const search::ConcordanceText& text)
{
    if (const std::optional<database::Commentator> commentator = search::commentatorOf(text.kind))
        return place(QT_TRANSLATE_NOOP("HitText", "%1 · %2"))
            .arg(passagePlace(text, database::PassageKind(text.passageKind)),
                 *commentator == database::Commentator::WangBi
                     ? place(QT_TRANSLATE_NOOP("HitText", "王弼注"))
                     : place(QT_TRANSLATE_NOOP("HitText", "本义")));
    if (const std::optional<database::WingBook> book = search::wingBookOf(text.kind)) {
        if (text.chapter > 0)
            return place(QT_TRANSLATE_NOOP("HitText", "%1 第%2章"))
                .arg(bookTitle(*book))
                .arg(text.chapter);
        return bookTitle(*book);
    }
    return passagePlace(text, database::PassageKind(text.kind));
}

HitListModel::HitListModel(const search::Concordance& concordance, QObject* parent)
    : QAbstractListModel(parent), m_concordance(concordance)
{
}

void HitListModel::runQuery(std::string_view query, std::uint32_t kinds)
{
    beginResetModel();
    m_concordance.search(query, kinds, m_result);
    endResetModel();
}

const search::ConcordanceText* HitListModel::textAt(int row) const
{
    if (row < 0 || row >= int(m_result.hits.size()))
        return nullptr;
    return &m_concordance.textOf(m_result.hits[std::size_t(row)]);
}

ChosenHit HitListModel::hitAt(int row) const
{
    ChosenHit chosen;
    chosen.text = textAt(row);
    if (!chosen.text)
        return chosen;
    const search::ConcordanceHit& hit = m_result.hits[std::size_t(row)];
    const std::size_t offset = m_concordance.placeOf(hit).offset;
    for (const search::ConcordanceMatch& match : m_result.matchesOf(hit))
        chosen.matches.push_back({std::uint32_t(offset + match.start), match.length});
    return chosen;
}

int HitListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_result.hits.size());
}

QVariant HitListModel::data(const QModelIndex& index, int role) const
{
    const search::ConcordanceText* text = index.isValid() ? textAt(index.row()) : nullptr;
    if (text == nullptr || (role != Qt::DisplayRole && role != kMarkedRole))
        return {};
    const auto parts = m_concordance.snippet(m_result, m_result.hits[std::size_t(index.row())],
                                             kContext, ui::interfaceChoices().script);
    QString line = role == kMarkedRole
                       ? QStringLiteral("<span style=\"color:#666666\">%1</span>&nbsp;&nbsp;")
                             .arg(headOf(*text).toHtmlEscaped())
                       : headOf(*text) + QStringLiteral("  ");
    for (const search::SnippetPart& part : parts) {
        const QString piece = QString::fromStdString(part.text);
        if (role == Qt::DisplayRole)
            line += piece;
        else if (part.match)
            line += QStringLiteral("<b style=\"color:#c00000\">%1</b>").arg(piece.toHtmlEscaped());
        else
            line += piece.toHtmlEscaped();
    }
    return line;
}

} // namespace lumora::concordance_window
