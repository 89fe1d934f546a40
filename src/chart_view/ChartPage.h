// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/NajiaChart.h"
#include "journal/ReadingChart.h"

#include <QWidget>

#include <utility>

#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;

namespace lumora::chart_view {

class ChartTableModel;
class MomentEdit;

// "排盘": a reading's 纳甲 chart as a table in the classical layout, the
// moment's pillars above it and, for 梅花, the working with 体 and 用 below;
// the two conventions where the schools differ; copying, printing and saving
// the chart as PDF. A reading without a moment asks for one instead.
class ChartPage final : public QWidget
{
    Q_OBJECT

public:
    // The date field reads the reader's clock in timeZone.
    explicit ChartPage(const std::string& timeZone, QWidget* parent = nullptr);
    ~ChartPage() override;

    // The hexagrams named by name (unset, by their full names, as the books
    // write them).
    void showChart(const journal::ReadingChart& reading, const chart::HexagramNamer& name = {});
    // No chart: why, and the date field to give the moment, set to suggestedMs.
    void askForMoment(const QString& why, std::int64_t suggestedMs);
    // Nothing to chart yet; the text says why.
    void showNothing(const QString& why);

    // The page's own words in the interface's language, again after it changed.
    void showInterfaceTexts();

    void setConventions(const chart::ChartSettings& settings);
    // How a fault shows in the page's status line (a red that reads on the
    // window, which the window knows).
    void setFaultStyleSheet(const QString& styleSheet) { m_faultStyle = styleSheet; }
    chart::ChartSettings conventions() const;

    // The chart as text (the classical layout), as it is copied; empty
    // without a chart.
    const QString& chartText() const { return m_text; }
    void copy();
    // The chart on a printer or into a PDF file; false (with the reason in
    // the page) when the printer failed.
    bool print(QPrinter& printer);
    bool savePdf(const QString& file);

    QTableView* table() const { return m_table; }
    ChartTableModel* model() const { return m_model; }
    MomentEdit* momentEdit() const { return m_moment; }
    QLabel* summaryLabel() const { return m_summary; }
    QLabel* plumBlossomLabel() const { return m_plum; }
    QLabel* statusLabel() const { return m_status; }

signals:
    // The reader gave the moment the page asked for.
    void momentGiven(qint64 epochMs);
    // The reader chose another convention; read them with conventions().
    void conventionsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Both conventions on one row where it holds them, else one below the
    // other (longer words, a larger font).
    void arrangeConventions();

    void giveMoment();
    void fitTableHeight();
    void askPrint();
    void askPdf();
    QString document() const;
    void report(const QString& text, bool fault);

    ChartTableModel* m_model = nullptr;
    QLabel* m_summary = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_plum = nullptr;
    QWidget* m_ask = nullptr;
    QLabel* m_askReason = nullptr;
    MomentEdit* m_moment = nullptr;
    QPushButton* m_chartButton = nullptr;
    QLabel* m_boundaryLabel = nullptr;
    QLabel* m_kinshipLabel = nullptr;
    QComboBox* m_boundary = nullptr;
    QComboBox* m_kinship = nullptr;
    QWidget* m_conventions = nullptr;
    std::pair<QHBoxLayout*, QHBoxLayout*> m_conventionsRows{};
    std::optional<bool> m_twoConventionRows; // unset until first arranged
    QPushButton* m_copy = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_pdf = nullptr;
    QLabel* m_status = nullptr;
    QString m_text;
    QString m_plumText;
    QString m_plumReading; // the lines under the heading
    QString m_faultStyle;
    bool m_settingConventions = false;
};

} // namespace lumora::chart_view
