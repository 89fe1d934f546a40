// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_window/HexagramTableWindow.h"

#include "database/HexagramLibrary.h"
#include "database/ShownNames.h"
#include "model/Trigrams.h"
#include "table_window/HexagramCell.h"
#include "ui/DesignFont.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumora::table_window {

namespace {

// The judgement in the reader's script, with Legge's English under it when
// it is shown.
QString judgementOf(const database::HexagramLibrary& library, int number,
                    const ReaderChoices& choices)
{
    for (const database::Passage* p : library.passagesOf(number)) {
        if (p->kind != database::PassageKind::Judgement)
            continue;
        QString text = QString::fromStdString(
            choices.traditional() && !p->traditional.empty() ? p->traditional : p->simplified);
        if (choices.leggeShown() && !p->english.empty())
            text += u'\n' + QString::fromStdString(p->english);
        return text;
    }
    return {};
}

QString headingOf(const database::HexagramLibrary& library, std::string_view code,
                  const ReaderChoices& choices)
{
    const database::TrigramFacts* facts = library.trigram(code);
    if (!facts)
        return {};
    const std::string& name = choices.traditional() && !facts->traditionalName.empty()
                                  ? facts->traditionalName
                                  : facts->name;
    return QStringLiteral("%1 %2").arg(QString::fromStdString(facts->symbol),
                                       QString::fromStdString(name));
}

// A cell's tooltip: the full name (in English the name with its pinyin and
// Legge's title first) and the judgement.
QString tooltipOf(const database::HexagramLibrary& library, const database::HexagramEntry& entry,
                  const ReaderChoices& choices)
{
    QString tip = QString::fromStdString(database::shownFullName(entry, choices));
    if (choices.english())
        tip = QString::fromStdString(database::shownName(entry, choices)) + u'\n' + tip;
    return tip + u'\n' + judgementOf(library, entry.number, choices);
}

} // namespace

HexagramTableWindow::HexagramTableWindow(const database::HexagramLibrary& library, QWidget* parent)
    : QWidget(parent, Qt::Window), m_library(library),
      m_yang(QStringLiteral(":/table_lines/yang_line.jpg")),
      m_yin(QStringLiteral(":/table_lines/yin_line.jpg")), m_byTrigrams(new QRadioButton(this)),
      m_byNumber(new QRadioButton(this))
{
    setObjectName(QStringLiteral("HexagramTableWindow"));
    resize(720, 640);
    takePaletteColours();
    setAutoFillBackground(true);

    m_byTrigrams->setObjectName(QStringLiteral("上下卦"));
    m_byNumber->setObjectName(QStringLiteral("卦序"));
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_byTrigrams);
    choice->addButton(m_byNumber);
    m_byTrigrams->setChecked(true);
    connect(m_byTrigrams, &QRadioButton::toggled, this,
            [this](bool on) { setArrangement(on ? Arrangement::Trigrams : Arrangement::KingWen); });
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_byTrigrams);
    choiceRow->addWidget(m_byNumber);
    choiceRow->addStretch();

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const QFont headingFont = ui::songFont(14, QFont::Bold);
    for (int i = 0; i < 8; ++i) {
        m_rowHeadings[std::size_t(i)] = new QLabel(this);
        m_columnHeadings[std::size_t(i)] = new QLabel(this);
        for (QLabel* heading : {m_rowHeadings[std::size_t(i)], m_columnHeadings[std::size_t(i)]}) {
            heading->setFont(headingFont);
            heading->setAlignment(Qt::AlignCenter);
        }
        grid->addWidget(m_columnHeadings[std::size_t(i)], 0, i + 1);
        grid->addWidget(m_rowHeadings[std::size_t(i)], i + 1, 0);
        grid->setRowStretch(i + 1, 1);
        grid->setColumnStretch(i + 1, 1);
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        auto* cell = new HexagramCell(m_yang, m_yin, this);
        connect(cell, &HexagramCell::chosen, this, &HexagramTableWindow::hexagramChosen);
        connect(cell, &HexagramCell::moveRequested, this,
                [this, cell](int rows, int columns) { moveFocus(cell, rows, columns); });
        grid->addWidget(cell, int(i / 8) + 1, int(i % 8) + 1);
        m_cells[i] = cell;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(grid, 1);
    m_arrangement = Arrangement::Trigrams;
    ui::followInterface(*this, [this] {
        setWindowTitle(QCoreApplication::translate("TableWindow", "六十四卦"));
        m_byTrigrams->setText(QCoreApplication::translate("TableWindow", "上卦 × 下卦"));
        m_byNumber->setText(QCoreApplication::translate("TableWindow", "卦序"));
        setArrangement(m_arrangement);
    });
}

void HexagramTableWindow::setArrangement(Arrangement arrangement)
{
    m_arrangement = arrangement;
    m_byTrigrams->setChecked(arrangement == Arrangement::Trigrams);
    m_byNumber->setChecked(arrangement == Arrangement::KingWen);
    const bool trigrams = arrangement == Arrangement::Trigrams;
    const ReaderChoices& choices = ui::interfaceChoices();
    for (int i = 0; i < 8; ++i) {
        const std::string_view code = model::kEarlierHeavenTrigrams[std::size_t(i)];
        const QString heading = trigrams ? headingOf(m_library, code, choices) : QString();
        m_rowHeadings[std::size_t(i)]->setText(heading);
        m_columnHeadings[std::size_t(i)]->setText(heading);
    }
    // Headings: rows the upper trigram, columns the lower.
    m_rowHeadings[0]->setToolTip(trigrams ? QCoreApplication::translate("TableWindow", "上卦")
                                          : QString());
    m_columnHeadings[0]->setToolTip(trigrams ? QCoreApplication::translate("TableWindow", "下卦")
                                             : QString());
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const database::HexagramEntry* entry =
                trigrams ? m_library.entryByCode(trigramTableCode(row, column))
                         : m_library.entry(row * 8 + column + 1);
            HexagramCell* target = cell(row, column);
            if (entry == nullptr) {
                target->setHexagram(0, {}, QString());
                target->setToolTip({});
                continue;
            }
            // The cell has room for the name and, in English, its pinyin.
            QString name = QString::fromStdString(database::scriptName(*entry, choices));
            if (choices.english() && !entry->pinyin.empty())
                name += u' ' + QString::fromStdString(entry->pinyin);
            target->setHexagram(entry->number, entry->code, name,
                                QString::fromStdString(database::shownFullName(*entry, choices)));
            target->setToolTip(tooltipOf(m_library, *entry, choices));
        }
    }
}

HexagramCell* HexagramTableWindow::cell(int row, int column) const
{
    if (row < 0 || row > 7 || column < 0 || column > 7)
        return nullptr;
    return m_cells[std::size_t(row * 8 + column)];
}

void HexagramTableWindow::moveFocus(const HexagramCell* from, int rows, int columns)
{
    for (int i = 0; i < 64; ++i) {
        if (m_cells[std::size_t(i)] != from)
            continue;
        // In King Wen order the rows run on: right of the eighth is the next row.
        int row = i / 8 + rows;
        int column = i % 8 + columns;
        if (m_arrangement == Arrangement::KingWen) {
            const int index = std::clamp(i + rows * 8 + columns, 0, 63);
            row = index / 8;
            column = index % 8;
        }
        if (HexagramCell* to = cell(std::clamp(row, 0, 7), std::clamp(column, 0, 7)))
            to->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void HexagramTableWindow::takePaletteColours()
{
    // The table is a page: its background the palette's base, the labels of
    // its choices and headings in the text colour that reads on it.
    QPalette page = QApplication::palette(this);
    page.setColor(QPalette::Window, page.color(QPalette::Base));
    page.setColor(QPalette::WindowText, page.color(QPalette::Text));
    setPalette(page);
}

void HexagramTableWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        takePaletteColours();
}

void HexagramTableWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::table_window
