// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table_window/TableArrangement.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <string>

class QGridLayout;
class QLabel;
class QRadioButton;

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::table_window {

class HexagramCell;

// "六十四卦": all 64 at once, as the 8 × 8 table of upper by lower trigram or
// in King Wen order by rows of eight. A click or Enter on a cell asks for its
// hexagram; the arrow keys move between cells; Escape closes the window.
class HexagramTableWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit HexagramTableWindow(const database::HexagramLibrary& library,
                                 QWidget* parent = nullptr);

    void setArrangement(Arrangement arrangement);
    Arrangement arrangement() const { return m_arrangement; }
    // Row and column from 0.
    HexagramCell* cell(int row, int column) const;
    // The headings of the trigram table (empty in King Wen order).
    QLabel* rowHeading(int row) const { return m_rowHeadings[std::size_t(row)]; }
    QLabel* columnHeading(int column) const { return m_columnHeadings[std::size_t(column)]; }

signals:
    void hexagramChosen(const model::HexagramCode& code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void moveFocus(const HexagramCell* from, int rows, int columns);
    void takePaletteColours();

    const database::HexagramLibrary& m_library;
    QPixmap m_yang, m_yin;
    Arrangement m_arrangement = Arrangement::Trigrams;
    QRadioButton* m_byTrigrams;
    QRadioButton* m_byNumber;
    std::array<HexagramCell*, 64> m_cells{};
    std::array<QLabel*, 8> m_rowHeadings{};
    std::array<QLabel*, 8> m_columnHeadings{};
};

} // namespace lumora::table_window
