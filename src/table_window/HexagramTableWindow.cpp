// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_window/HexagramTableWindow.h"

#include "database/HexagramLibrary.h"
#include "model/Trigrams.h"
#include "table_window/HexagramCell.h"
#include "ui/DesignFont.h"
#include "ui/WindowActions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumora::table_window {

namespace {

QString judgementOf(const database::HexagramLibrary& library, int number)
{
    for (const database::Passage* p : library.passagesOf(number)) {
        if (p->kind == database::PassageKind::Judgement)
            return QString::fromStdString(p->simplified);
    }
    return {};
}

QString headingOf(const database::HexagramLibrary& library, std::string_view code)
{
    const database::TrigramFacts* facts = library.trigram(code);
    return facts ? QStringLiteral("%1 %2").arg(QString::fromStdString(facts->symbol),
                                               QString::fromStdString(facts->name))
                 : QString();
}

} // namespace

HexagramTableWindow::HexagramTableWindow(const database::HexagramLibrary& library, QWidget* parent)
    : QWidget(parent, Qt::Window), m_library(library),
      m_yang(QStringLiteral(":/table_lines/yang_line.jpg")),
      m_yin(QStringLiteral(":/table_lines/yin_line.jpg")),
      m_byTrigrams(new QRadioButton(QStringLiteral("上卦 × 下卦"), this)),
      m_byNumber(new QRadioButton(QStringLiteral("卦序"), this))
{
    setObjectName(QStringLiteral("HexagramTableWindow"));
    setWindowTitle(QStringLiteral("六十四卦"));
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
    setArrangement(Arrangement::Trigrams);
}

void HexagramTableWindow::setArrangement(Arrangement arrangement)
{
    m_arrangement = arrangement;
    m_byTrigrams->setChecked(arrangement == Arrangement::Trigrams);
    m_byNumber->setChecked(arrangement == Arrangement::KingWen);
    const bool trigrams = arrangement == Arrangement::Trigrams;
    for (int i = 0; i < 8; ++i) {
        const std::string_view code = model::kEarlierHeavenTrigrams[std::size_t(i)];
        m_rowHeadings[std::size_t(i)]->setText(trigrams ? headingOf(m_library, code) : QString());
        m_columnHeadings[std::size_t(i)]->setText(trigrams ? headingOf(m_library, code)
                                                           : QString());
    }
    // Headings: rows the upper trigram, columns the lower.
    m_rowHeadings[0]->setToolTip(trigrams ? QStringLiteral("上卦") : QString());
    m_columnHeadings[0]->setToolTip(trigrams ? QStringLiteral("下卦") : QString());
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
            target->setHexagram(entry->number, entry->code, QString::fromStdString(entry->name),
                                QString::fromStdString(entry->fullName));
            target->setToolTip(QStringLiteral("%1\n%2").arg(QString::fromStdString(entry->fullName),
                                                            judgementOf(m_library, entry->number)));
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
