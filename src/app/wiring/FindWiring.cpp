// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/FindWiring.h"

#include "app/wiring/AppContext.h"
#include "concordance_window/ConcordanceWindow.h"
#include "database/HexagramLibrary.h"
#include "database/ShownNames.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "main_window/MainWindow.h"
#include "search/HexagramFinder.h"
#include "search/SearchSources.h"
#include "search/TextKinds.h"
#include "table_window/HexagramCell.h"
#include "table_window/HexagramTableWindow.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <memory>
#include <optional>

namespace lumora::app {

namespace {

const QKeySequence kConcordanceKey(QStringLiteral("Ctrl+F"));

QString concordanceEntry()
{
    return QCoreApplication::translate("Menu", "经文检索");
}

// The page of the primary window that shows a passage: a line's own page for
// the line and its small image (用九/用六 stand under the top line), 卦辞 for
// the rest.
int pageOf(database::PassageKind kind, int line)
{
    switch (kind) {
    case database::PassageKind::LineText:
    case database::PassageKind::SmallImage:
        return line >= 1 && line <= 6 ? hexagram_windows::HexagramWindow::lineTab(line) : 0;
    case database::PassageKind::UseText:
    case database::PassageKind::UseImage:
        return 1;
    default:
        return 0;
    }
}

// The passages that the hexagram windows show: table 卦象's 卦辞 and 大象,
// each line with its small image, 用九/用六 with theirs under the top line.
bool shownInHexagramWindows(database::PassageKind kind)
{
    return kind != database::PassageKind::Tuan && kind != database::PassageKind::Wenyan;
}

// What finding keeps for the run, owned by the main window.
class FindingState : public QObject
{
public:
    FindingState(const AppContext& context)
        : QObject(&context.mainWindow), m_context(context),
          m_finder(search::hexagramNames(context.library))
    {
        context.mainWindow.setHexagramFinder(&m_finder);
        // The list's names in the reader's script, in English with their
        // pinyin and Legge's title.
        const database::HexagramLibrary& library = context.library;
        context.mainWindow.setShownName(
            [&library](const model::HexagramCode& code, const QString& name) {
                const database::HexagramEntry* entry = library.entryByCode(code);
                const ReaderChoices& choices = ui::interfaceChoices();
                if (!entry || (!choices.traditional() && !choices.english()))
                    return name;
                return QString::fromStdString(database::shownName(*entry, choices));
            });
    }
    ~FindingState() override
    {
        delete m_concordanceWindow.data();
        delete m_tableWindow.data();
    }

    void openConcordance()
    {
        if (!m_concordanceWindow) {
            // Indexed the first time it is asked for, not at start.
            if (!m_concordance)
                m_concordance.emplace(search::concordanceTexts(m_context.library));
            m_concordanceWindow = new concordance_window::ConcordanceWindow(*m_concordance);
            connect(m_concordanceWindow, &concordance_window::ConcordanceWindow::hitChosen, this,
                    &FindingState::openHit);
            connect(m_concordanceWindow, &concordance_window::ConcordanceWindow::studyRequested,
                    this, &FindingState::studyHit);
            m_concordanceWindow->studyAction()->setVisible(hooks.openStudy || hooks.openStudyAt);
            m_context.placeNewWindow(*m_concordanceWindow);
        }
        // Closing only hides it: the query and its hits stay for the session.
        m_concordanceWindow->show();
        m_concordanceWindow->raise();
        m_concordanceWindow->activateWindow();
        m_concordanceWindow->queryBox()->setFocus();
        m_concordanceWindow->queryBox()->selectAll();
    }

    void openTable()
    {
        if (!m_tableWindow) {
            m_tableWindow = new table_window::HexagramTableWindow(m_context.library);
            connect(m_tableWindow, &table_window::HexagramTableWindow::hexagramChosen, this,
                    [this](const model::HexagramCode& code) { m_context.openAsPrimary(code); });
            // The keys walk the cells from the first.
            m_tableWindow->cell(0, 0)->setFocus();
            m_context.placeNewWindow(*m_tableWindow);
        }
        m_tableWindow->show();
        m_tableWindow->raise();
        m_tableWindow->activateWindow();
    }

    FindingHooks hooks;

private:
    void openHit(const concordance_window::ChosenHit& hit)
    {
        const search::ConcordanceText& text = *hit.text;
        const std::optional<database::PassageKind> kind = search::passageKindOf(text.kind);
        if (kind && !shownInHexagramWindows(*kind) && hooks.openStudyAt)
            return hooks.openStudyAt(text, hit.matches);
        if (!kind) {
            if (hooks.openStudyAt)
                hooks.openStudyAt(text, hit.matches);
            return; // a paragraph of a book or a note: nothing else shows it
        }
        m_context.openAsPrimary(text.code);
        if (hexagram_windows::PrimaryWindow* primary = m_context.hexagramWindows.primaryWindow())
            primary->高级选择夹1->setCurrentIndex(pageOf(*kind, text.line));
    }

    void studyHit(const concordance_window::ChosenHit& hit)
    {
        if (hooks.openStudyAt)
            hooks.openStudyAt(*hit.text, hit.matches);
        else if (hooks.openStudy && hit.text->number > 0)
            hooks.openStudy(hit.text->number);
    }

    const AppContext& m_context;
    search::HexagramFinder m_finder;
    std::optional<search::Concordance> m_concordance;
    QPointer<concordance_window::ConcordanceWindow> m_concordanceWindow;
    QPointer<table_window::HexagramTableWindow> m_tableWindow;
};

} // namespace

FindingHooks& wireFinding(const AppContext& context)
{
    auto* state = new FindingState(context);
    ui::addWindowAction(context.mainWindow, concordanceEntry, kConcordanceKey,
                        [state] { state->openConcordance(); });
    ui::addWindowAction(
        context.mainWindow, [] { return QCoreApplication::translate("Menu", "六十四卦"); },
        QKeySequence(QStringLiteral("Ctrl+T")), [state] { state->openTable(); });
    QObject::connect(&context.hexagramWindows,
                     &hexagram_windows::HexagramWindowController::windowCreated, state,
                     [state](hexagram_windows::HexagramWindow* window) {
                         ui::addWindowAction(*window, concordanceEntry, kConcordanceKey,
                                             [state] { state->openConcordance(); });
                     });
    return state->hooks;
}

} // namespace lumora::app
