// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/CastingWiring.h"

#include "cast_window/CastWindow.h"
#include "casting/LunarCalendar.h"
#include "casting/RandomSource.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "journal/Journal.h"
#include "journal/ReadableEntry.h"
#include "journal_window/JournalWindow.h"
#include "main_window/MainWindow.h"
#include "reading/ReadingPresentation.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"
#include "ui/WindowOpen.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <iostream>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

using ui::translate;

// A window made anew: it goes when it is closed.
template <typename Window> Window& shownNew(QPointer<Window>& slot, Window* made)
{
    slot = made;
    made->setAttribute(Qt::WA_DeleteOnClose);
    made->show();
    made->activateWindow();
    return *made;
}

} // namespace

CastingFeature::CastingFeature(const AppContext& context)
    : m_context(context), m_random(std::make_unique<casting::SystemRandomSource>())
{
    ui::addWindowAction(
        context.mainWindow, [] { return QCoreApplication::translate("Menu", "起卦…"); },
        QKeySequence(u"Ctrl+N"_s), [this] { openCastWindow(); });
    ui::addWindowAction(
        context.mainWindow, [] { return QCoreApplication::translate("Menu", "占卜记录"); },
        QKeySequence(u"Ctrl+J"_s), [this] { openJournalWindow(); });
}

CastingFeature::~CastingFeature()
{
    delete m_castWindow.data();
    delete m_journalWindow.data();
}

journal::Journal& CastingFeature::journal()
{
    if (!m_journal)
        m_journal = std::make_unique<journal::Journal>(journal::Journal::defaultFile());
    return *m_journal;
}

cast_window::CastWindow& CastingFeature::openCastWindow()
{
    if (m_castWindow) {
        ui::openExistingWindow(*m_castWindow);
        return *m_castWindow;
    }
    cast_window::CastServices services{m_context.library,
                                       journal(),
                                       *m_random,
                                       [] { return QDateTime::currentMSecsSinceEpoch(); },
                                       casting::systemTimeZone(),
                                       m_context.settings};
    auto* window = new cast_window::CastWindow(std::move(services));
    m_context.placeNewWindow(*window, true);
    connect(window, &cast_window::CastWindow::readingFinished, this,
            [this](const model::HexagramCode& code, const model::MovingLines& marks) {
                openReading(code, marks);
            });
    connect(window, &cast_window::CastWindow::readingSaved, this, [this] {
        if (m_journalWindow)
            m_journalWindow->reload();
    });
    return shownNew(m_castWindow, window);
}

journal_window::JournalWindow& CastingFeature::openJournalWindow()
{
    if (m_journalWindow) {
        ui::openExistingWindow(*m_journalWindow);
        return *m_journalWindow;
    }
    // The names, the exports and the reading in the reader's script and
    // language as they stand at each use.
    const database::HexagramLibrary& texts = m_context.library;
    auto readingText = [&texts](const journal::JournalEntry& entry) {
        return reading::presentationText(
            reading::presentReading(entry.lines, texts, ui::interfaceChoices()));
    };
    auto currentNames = [&texts, readingText] {
        journal::EntryNames names = journal::entryNamesOf(texts, ui::interfaceChoices());
        names.readingText = readingText;
        return names;
    };
    journal_window::JournalWindowServices services{
        journal(),
        currentNames(),
        readingText,
        m_context.settings,
        casting::systemTimeZone(),
        [] { return QDateTime::currentMSecsSinceEpoch(); },
        currentNames};
    auto* window = new journal_window::JournalWindow(std::move(services));
    m_context.placeNewWindow(*window, true);
    connect(window, &journal_window::JournalWindow::openRequested, this,
            [this](const model::HexagramCode& code, const model::MovingLines& marks) {
                openReading(code, marks);
            });
    return shownNew(m_journalWindow, window);
}

void CastingFeature::castNow(const casting::CastRequest& request, const QString& question,
                             std::optional<std::int64_t> moment)
{
    cast_window::CastWindow& window = openCastWindow();
    window.cast(request, question, moment);
    std::cout << window.readingText() << std::flush;
    if (!window.saveProblem().empty())
        std::cerr << "Lumora: "
                  << translate("CastingWiring", "这一卦未能存入占卜记录：%1")
                         .arg(QString::fromStdString(window.saveProblem()))
                         .toStdString()
                  << "\n";
}

void CastingFeature::openReading(const model::HexagramCode& primaryCode,
                                 const model::MovingLines& marks)
{
    hexagram_windows::HexagramWindowController& windows = m_context.hexagramWindows;
    const bool moving = std::any_of(marks.begin(), marks.end(), [](bool mark) { return mark; });
    // A changed hexagram left open from an earlier reading would be refilled
    // from its old marks; a reading without moving lines has none.
    if (!moving) {
        if (hexagram_windows::ChangedWindow* changed = windows.changedWindow())
            changed->close();
    }
    m_context.openAsPrimary(primaryCode);
    if (moving)
        windows.openChangedHexagram(marks);
}

std::unique_ptr<CastingFeature> wireCasting(const AppContext& context)
{
    return std::make_unique<CastingFeature>(context);
}

} // namespace lumora::app
