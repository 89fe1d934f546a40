// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/ConcordanceWindow.h"

#include "concordance_window/HitDelegate.h"
#include "concordance_window/HitListModel.h"
#include "database/HexagramLibrary.h"
#include "search/TextKinds.h"
#include "ui/DesignFont.h"
#include "ui/InnerButtons.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace lumora::concordance_window {

namespace {

// A few screens of hits.
constexpr int kLayoutBatch = 64;

} // namespace

ConcordanceWindow::ConcordanceWindow(const search::Concordance& concordance, QWidget* parent)
    : QWidget(parent, Qt::Window), m_concordance(concordance), m_query(new QLineEdit(this)),
      m_summary(new QLabel(this)), m_list(new QListView(this)),
      m_model(new HitListModel(concordance, this))
{
    setObjectName(QStringLiteral("ConcordanceWindow"));
    resize(640, 480);
    // Hits of the other wings and the commentaries need the design font's
    // second face.
    ui::loadClassicFonts();
    const QFont font = ui::songFont(14);

    m_query->setObjectName(QStringLiteral("检索框"));
    m_query->setAccessibleName(tr("检索经文"));
    m_list->setAccessibleName(tr("检索结果"));
    m_query->setFont(font);
    ui::enableNamedClearButton(*m_query);
    m_query->installEventFilter(this);
    connect(m_query, &QLineEdit::textChanged, this, &ConcordanceWindow::runQuery);

    // The kinds of the 经 in one row, the other wings and the commentaries
    // in the next.
    auto* scopeRow = new QHBoxLayout;
    auto* moreScopeRow = new QHBoxLayout;
    for (const search::ConcordanceScope& scope : search::concordanceScopes()) {
        auto* box = new QCheckBox(this);
        // The design's name; the caption follows the interface.
        box->setObjectName(QString::fromUtf8(scope.label.data(), qsizetype(scope.label.size())));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &ConcordanceWindow::runQuery);
        (scope.kinds & search::kClassicKinds ? scopeRow : moreScopeRow)->addWidget(box);
        m_scope.emplace_back(box, scope.kinds);
    }
    scopeRow->addStretch();
    moreScopeRow->addStretch();

    m_summary->setObjectName(QStringLiteral("检索结果"));
    m_list->setObjectName(QStringLiteral("检索结果列表"));
    m_list->setFont(font);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new HitDelegate(m_list));
    m_list->setUniformItemSizes(true);
    // A keystroke lays out the first rows, to show the first hit current;
    // the rest follow in the event loop, batch by batch.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(kLayoutBatch);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->installEventFilter(this);
    connect(m_list, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { chooseHit(index.row()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_query);
    layout->addLayout(scopeRow);
    layout->addLayout(moreScopeRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);

    ui::addWindowAction(
        *this, [] { return QCoreApplication::translate("ConcordanceWindow", "打开所在之卦"); },
        QKeySequence(), [this] { chooseHit(); });
    m_studyAction = ui::addWindowAction(
        *this, [] { return QCoreApplication::translate("ConcordanceWindow", "研读"); },
        QKeySequence(QStringLiteral("Ctrl+R")),
        [this] {
            const ChosenHit hit = m_model->hitAt(m_list->currentIndex().row());
            if (hit.text)
                emit studyRequested(hit);
        });
    ui::followInterface(*this, [this] { showInterfaceTexts(); });
    // As wide as its words where they are longer than the Chinese (English),
    // so that the window is placed on the screen at the size it shows.
    resize(std::max(width(), minimumSizeHint().width()), height());
}

void ConcordanceWindow::showInterfaceTexts()
{
    setWindowTitle(QCoreApplication::translate("ConcordanceWindow", "经文检索"));
    m_query->setPlaceholderText(QCoreApplication::translate(
        "ConcordanceWindow", "经文中的字句，例：见龙在田；两个词以空格分开"));
    const std::span<const search::ConcordanceScope> scopes = search::concordanceScopes();
    for (std::size_t i = 0; i < m_scope.size() && i < scopes.size(); ++i)
        m_scope[i].first->setText(
            QCoreApplication::translate("ConcordanceWindow", scopes[i].label.data()));
    // The hits and the counts in the new language and script.
    runQuery();
}

QCheckBox* ConcordanceWindow::scopeBox(int kind) const
{
    for (const auto& [box, kinds] : m_scope) {
        if (kinds & search::kindBit(kind))
            return box;
    }
    return nullptr;
}

std::uint32_t ConcordanceWindow::scope() const
{
    std::uint32_t kinds = 0;
    for (const auto& [box, boxKinds] : m_scope) {
        if (box->isChecked())
            kinds |= boxKinds;
    }
    return kinds;
}

void ConcordanceWindow::runQuery()
{
    m_model->runQuery(m_query->text().toStdString(), scope());
    const search::ConcordanceResult& result = m_model->result();
    if (m_query->text().trimmed().isEmpty())
        m_summary->setText(QCoreApplication::translate("ConcordanceWindow", "输入经文中的字句"));
    else if (result.hexagrams == 0 && !result.hits.empty())
        // In the books alone.
        m_summary->setText(
            QCoreApplication::translate("HitText", "共 %n 处", nullptr, int(result.hits.size())));
    else
        m_summary->setText(
            QCoreApplication::translate("HitText", "共 %n 处", nullptr, int(result.hits.size())) +
            QCoreApplication::translate("HitText", "，见于 %n 卦", nullptr, result.hexagrams));
    if (!result.hits.empty())
        m_list->setCurrentIndex(m_model->index(0));
}

void ConcordanceWindow::chooseHit(int row)
{
    if (row < 0)
        row = m_list->currentIndex().row();
    const ChosenHit hit = m_model->hitAt(row);
    if (hit.text)
        emit hitChosen(hit);
}

bool ConcordanceWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        chooseHit();
        return true;
    }
    // Up and down in the field walk the hits.
    if (watched == m_query && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
                               key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
        QKeyEvent copy(key->type(), key->key(), key->modifiers());
        QCoreApplication::sendEvent(m_list, &copy);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConcordanceWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::concordance_window
