// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/HexagramWindowController.h"

#include "database/HexagramDatabase.h"
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/HexagramPanelFill.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "program/FatalStop.h"
#include "ui/WindowMove.h"
#include "ui/WindowOpen.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

// The companions of a window, in the order they are refreshed.
std::vector<WindowKind> companionsOf(WindowKind source)
{
    std::vector<WindowKind> companions;
    for (WindowKind kind : kAllWindowKinds) {
        if (windowKindTraits(kind).source == source)
            companions.push_back(kind);
    }
    return companions;
}

} // namespace

HexagramWindowController::HexagramWindowController(HexagramSession& session,
                                                   database::HexagramDatabase& database,
                                                   QObject* parent)
    : QObject(parent), m_session(session), m_databaseTexts(database)
{
}

HexagramWindowController::~HexagramWindowController()
{
    // The windows go with the controller; their handlers must not run on it.
    for (QPointer<HexagramWindow>& window : m_windows) {
        if (window) {
            disconnect(window, nullptr, this, nullptr);
            delete window.data();
        }
    }
}

HexagramWindow* HexagramWindowController::window(WindowKind kind) const
{
    return m_windows[kindIndex(kind)].data();
}

PrimaryWindow* HexagramWindowController::primaryWindow() const
{
    return static_cast<PrimaryWindow*>(window(WindowKind::Primary));
}

ChangedWindow* HexagramWindowController::changedWindow() const
{
    return static_cast<ChangedWindow*>(window(WindowKind::Changed));
}

void HexagramWindowController::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const database::DataTypeError& error) {
        // The fill that met the field is abandoned with the rest of its chain.
        program::stopProgram(QString::fromUtf8(error.what()));
    }
}

void HexagramWindowController::openHexagram(const model::HexagramCode& code)
{
    guarded([&] { openCode(code); });
}

void HexagramWindowController::movingLinesAction()
{
    guarded([this] { doMovingLinesAction(); });
}

void HexagramWindowController::openChangedHexagram(const model::MovingLines& marks)
{
    PrimaryWindow* primary = primaryWindow();
    if (!primary)
        return;
    guarded([&] {
        if (primary->movingLinesStage() == MovingLinesStage::Marking)
            doMovingLinesAction();
        for (int line = 1; line <= 6; ++line)
            primary->movingLineBox(line)->setChecked(marks[static_cast<std::size_t>(line - 1)]);
        doMovingLinesAction();
    });
}

void HexagramWindowController::openCompanion(WindowKind kind)
{
    guarded([this, kind] { fillDerived(kind); });
}

void HexagramWindowController::openCode(const model::HexagramCode& code)
{
    m_session.setCode(WindowKind::Primary, code);
    fillHexagramPanel(WindowKind::Primary, code, captionPrefix(WindowKind::Primary));
    refreshDependents(WindowKind::Primary);
}

void HexagramWindowController::doMovingLinesAction()
{
    PrimaryWindow* primary = primaryWindow();
    if (!primary)
        return;
    if (primary->movingLinesStage() == MovingLinesStage::Marking) {
        primary->setMovingLinesStage(MovingLinesStage::Confirming);
        for (int line = 1; line <= 6; ++line)
            primary->movingLineBox(line)->setVisible(true);
        return;
    }
    fillDerived(WindowKind::Changed);
}

// Computes the window's code afresh from its source and fills it; a changed
// hexagram then refreshes its own open companions.
void HexagramWindowController::fillDerived(WindowKind kind)
{
    const WindowKindTraits& traits = windowKindTraits(kind);
    const model::HexagramCode& source = m_session.code(*traits.source);
    model::HexagramCode code;
    switch (traits.derivation) {
    case Derivation::Inverse:
        code = source.inverse();
        break;
    case Derivation::Complement:
        code = source.complement();
        break;
    case Derivation::MovingLines: {
        model::MovingLines marks{};
        for (int line = 1; line <= 6; ++line)
            marks[static_cast<std::size_t>(line - 1)] =
                primaryWindow()->movingLineBox(line)->isChecked();
        code = source.changed(marks);
        break;
    }
    case Derivation::Chosen:
        return;
    }
    m_session.setCode(kind, code);
    fillHexagramPanel(kind, code, captionPrefix(kind));
    if (traits.derivation == Derivation::MovingLines)
        refreshDependents(kind);
}

// Every open companion of source, in table order. The changed window is
// refreshed by the moving-lines action, as if its button had been pressed.
void HexagramWindowController::refreshDependents(WindowKind source)
{
    for (WindowKind kind : companionsOf(source)) {
        if (!m_session.isOpen(kind))
            continue;
        if (windowKindTraits(kind).derivation == Derivation::MovingLines)
            doMovingLinesAction();
        else
            fillDerived(kind);
    }
}

void HexagramWindowController::fillHexagramPanel(WindowKind kind, const model::HexagramCode& code,
                                                 const QString& captionPrefix)
{
    HexagramWindow& target = openWindow(kind);
    writeHexagramPanel(target, code, captionPrefix, *m_texts);
}

void HexagramWindowController::setPanelTexts(PanelTexts* texts)
{
    m_texts = texts ? texts : &m_databaseTexts;
}

void HexagramWindowController::refillOpenWindows()
{
    guarded([this] {
        for (WindowKind kind : kAllWindowKinds) {
            if (HexagramWindow* open = window(kind))
                writeHexagramPanel(*open, m_session.code(kind), captionPrefix(kind), *m_texts);
        }
    });
}

HexagramWindow& HexagramWindowController::openWindow(WindowKind kind)
{
    if (HexagramWindow* open = window(kind)) {
        ui::openExistingWindow(*open);
        return *open;
    }
    HexagramWindow* created = createWindow(kind);
    m_windows[kindIndex(kind)] = created;
    ui::openNewWindow(*created, [this, kind] { runCreationHandler(kind); });
    emit windowCreated(created);
    return *created;
}

HexagramWindow* HexagramWindowController::createWindow(WindowKind kind)
{
    HexagramWindow* created = nullptr;
    if (kind == WindowKind::Primary) {
        auto* primary = new PrimaryWindow;
        connect(primary->按钮_变卦, &QPushButton::clicked, this, [this] { movingLinesAction(); });
        connect(primary->按钮_综卦, &QPushButton::clicked, this, [this] { openInverseHexagram(); });
        connect(primary->按钮_错卦, &QPushButton::clicked, this,
                [this] { openComplementHexagram(); });
        created = primary;
    } else if (kind == WindowKind::Changed) {
        auto* changed = new ChangedWindow;
        connect(changed->按钮_变综, &QPushButton::clicked, this,
                [this] { openChangedInverseHexagram(); });
        connect(changed->按钮_变错, &QPushButton::clicked, this,
                [this] { openChangedComplementHexagram(); });
        created = changed;
    } else {
        created = new HexagramWindow(kind);
    }
    if (!companionsOf(kind).empty()) {
        connect(created, &ui::TrackedWindow::positionChanged, this,
                [this, kind](QPoint corner) { followSource(kind, corner); });
    }
    connect(created, &ui::TrackedWindow::willBeDestroyed, this,
            [this, kind] { runDestructionHandler(kind); });
    return created;
}

void HexagramWindowController::runCreationHandler(WindowKind kind)
{
    HexagramWindow& self = *window(kind);
    const WindowKindTraits& traits = windowKindTraits(kind);
    if (!traits.source) {
        // The primary window keeps the left it was created at, centred.
        ui::moveWindow(self, {.top = 360});
    } else {
        // Companions dock to their source's outer corner; sideways offsets may
        // leave the screen, a window above its source never goes above the top.
        const HexagramWindow* source = window(*traits.source);
        const QPoint corner = (source ? source->pos() : QPoint()) + traits.dockOffset;
        const int top = traits.dockOffset.y() < 0 ? std::max(corner.y(), 0) : corner.y();
        ui::moveWindow(self, {.left = corner.x(), .top = top});
    }
    m_session.setOpen(kind, true);
}

void HexagramWindowController::runDestructionHandler(WindowKind kind)
{
    m_windows[kindIndex(kind)] = nullptr;
    if (kind == WindowKind::Changed)
        resetMovingLines();
    m_session.setOpen(kind, false);
}

void HexagramWindowController::resetMovingLines()
{
    PrimaryWindow* primary = primaryWindow();
    if (!m_session.isOpen(WindowKind::Primary) || !primary)
        return;
    primary->setMovingLinesStage(MovingLinesStage::Marking);
    for (int line = 1; line <= 6; ++line)
        primary->movingLineBox(line)->setVisible(false);
    for (int line = 1; line <= 6; ++line)
        primary->movingLineBox(line)->setChecked(false);
}

// Companions that follow their source move with it; the changed window stays
// where it is when the primary moves.
void HexagramWindowController::followSource(WindowKind source, QPoint corner)
{
    for (WindowKind kind : companionsOf(source)) {
        const WindowKindTraits& traits = windowKindTraits(kind);
        if (!traits.followsSource || !m_session.isOpen(kind))
            continue;
        if (HexagramWindow* w = window(kind)) {
            const QPoint to = corner + traits.dockOffset;
            ui::moveWindow(*w, {.left = to.x(), .top = to.y()});
        }
    }
}

} // namespace lumora::hexagram_windows
