#include "hexagram_windows/HexagramWindowController.h"

#include "database/HexagramDatabase.h"
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/HexagramPanelFill.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "model/DerivedHexagrams.h"
#include "ui/FatalStop.h"
#include "ui/WindowMove.h"
#include "ui/WindowOpen.h"

#include <QCheckBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

// Docked windows touch edge to edge: a hexagram window's outer size.
constexpr int kSideways = HexagramWindow::kOuterWidth;
constexpr int kUpwards = HexagramWindow::kOuterHeight;

const QString kMarkCaption = u"动爻"_s;
const QString kConfirmCaption = u"确定"_s;

std::size_t slot(WindowKind kind)
{
    return static_cast<std::size_t>(kind);
}

} // namespace

HexagramWindowController::HexagramWindowController(HexagramSession& session,
                                                   database::HexagramDatabase& database,
                                                   QObject* parent)
    : QObject(parent), m_session(session), m_database(database)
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
    return m_windows[slot(kind)].data();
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
        ui::stopProgram(QString::fromUtf8(error.what()));
    }
}

void HexagramWindowController::openChosenHexagram(QWidget& mainWindow, QWidget& suggestionList,
                                                  int selectedItemValue)
{
    guarded([&] { doOpenChosenHexagram(mainWindow, suggestionList, selectedItemValue); });
}

void HexagramWindowController::movingLinesAction()
{
    guarded([this] { doMovingLinesAction(); });
}

void HexagramWindowController::openInverseHexagram()
{
    guarded([this] { doOpenInverseHexagram(); });
}

void HexagramWindowController::openComplementHexagram()
{
    guarded([this] { doOpenComplementHexagram(); });
}

void HexagramWindowController::openChangedInverseHexagram()
{
    guarded([this] { doOpenChangedInverseHexagram(); });
}

void HexagramWindowController::openChangedComplementHexagram()
{
    guarded([this] { doOpenChangedComplementHexagram(); });
}

void HexagramWindowController::doOpenChosenHexagram(QWidget& mainWindow, QWidget& suggestionList,
                                                    int selectedItemValue)
{
    // Nothing selected: no code can be built, so the button does nothing.
    if (selectedItemValue == -1)
        return;
    suggestionList.hide();
    ui::moveWindow(mainWindow, {.left = 0, .top = 0});
    m_session.primaryCode = model::codeFromItemValue(selectedItemValue);
    m_session.primaryLines = model::splitCodeIntoLines(m_session.primaryCode);
    fillHexagramPanel(WindowKind::Primary, m_session.primaryCode,
                      captionPrefix(WindowKind::Primary));
    if (m_session.inverseOpen)
        doOpenInverseHexagram();
    if (m_session.complementOpen)
        doOpenComplementHexagram();
    if (m_session.changedOpen)
        doMovingLinesAction();
}

void HexagramWindowController::doMovingLinesAction()
{
    PrimaryWindow* primary = primaryWindow();
    if (!primary)
        return;
    if (primary->按钮_变卦->text() == kMarkCaption) {
        primary->按钮_变卦->setText(kConfirmCaption);
        for (int line = 1; line <= 6; ++line)
            primary->movingLineBox(line)->setVisible(true);
        return;
    }
    model::MovingLines marks{};
    for (int line = 1; line <= 6; ++line)
        marks[static_cast<std::size_t>(line - 1)] = primary->movingLineBox(line)->isChecked();
    m_session.changedCode = model::changedCode(m_session.primaryLines, marks);
    m_session.changedLines = model::splitCodeIntoLines(m_session.changedCode);
    fillHexagramPanel(WindowKind::Changed, m_session.changedCode,
                      captionPrefix(WindowKind::Changed));
    if (m_session.changedInverseOpen)
        doOpenChangedInverseHexagram();
    if (m_session.changedComplementOpen)
        doOpenChangedComplementHexagram();
}

void HexagramWindowController::doOpenInverseHexagram()
{
    m_session.inverseCode = model::inverseCode(m_session.primaryLines);
    fillHexagramPanel(WindowKind::Inverse, m_session.inverseCode,
                      captionPrefix(WindowKind::Inverse));
}

void HexagramWindowController::doOpenComplementHexagram()
{
    m_session.complementCode = model::complementCode(m_session.primaryLines);
    fillHexagramPanel(WindowKind::Complement, m_session.complementCode,
                      captionPrefix(WindowKind::Complement));
}

void HexagramWindowController::doOpenChangedInverseHexagram()
{
    m_session.changedInverseCode = model::inverseCode(m_session.changedLines);
    fillHexagramPanel(WindowKind::ChangedInverse, m_session.changedInverseCode,
                      captionPrefix(WindowKind::ChangedInverse));
}

void HexagramWindowController::doOpenChangedComplementHexagram()
{
    m_session.changedComplementCode = model::complementCode(m_session.changedLines);
    fillHexagramPanel(WindowKind::ChangedComplement, m_session.changedComplementCode,
                      captionPrefix(WindowKind::ChangedComplement));
}

void HexagramWindowController::fillHexagramPanel(WindowKind kind, const model::HexagramCode& code,
                                                 const QString& captionPrefix)
{
    HexagramWindow& target = openWindow(kind);
    writeHexagramPanel(target, code, captionPrefix, m_database, m_session.record);
}

HexagramWindow& HexagramWindowController::openWindow(WindowKind kind)
{
    if (HexagramWindow* open = window(kind)) {
        ui::openExistingWindow(*open);
        return *open;
    }
    HexagramWindow* created = createWindow(kind);
    m_windows[slot(kind)] = created;
    ui::openNewWindow(*created, [this, kind] { runCreationHandler(kind); });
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
        connect(primary, &ui::TrackedWindow::positionChanged, this,
                [this](QPoint corner) { followPrimary(corner); });
        created = primary;
    } else if (kind == WindowKind::Changed) {
        auto* changed = new ChangedWindow;
        connect(changed->按钮_变综, &QPushButton::clicked, this,
                [this] { openChangedInverseHexagram(); });
        connect(changed->按钮_变错, &QPushButton::clicked, this,
                [this] { openChangedComplementHexagram(); });
        connect(changed, &ui::TrackedWindow::positionChanged, this,
                [this](QPoint corner) { followChanged(corner); });
        created = changed;
    } else {
        created = new HexagramWindow(kind);
    }
    connect(created, &ui::TrackedWindow::willBeDestroyed, this,
            [this, kind] { runDestructionHandler(kind); });
    return created;
}

void HexagramWindowController::runCreationHandler(WindowKind kind)
{
    HexagramWindow& self = *window(kind);
    // Companions dock to their source's outer corner; sideways offsets may
    // leave the screen, the changed window never goes above the top.
    const auto source = [this](WindowKind sourceKind) {
        const HexagramWindow* w = window(sourceKind);
        return w ? w->pos() : QPoint();
    };
    switch (kind) {
    case WindowKind::Primary:
        ui::moveWindow(self, {.top = 360});
        m_session.primaryAlive = true;
        break;
    case WindowKind::Inverse: {
        const QPoint corner = source(WindowKind::Primary);
        ui::moveWindow(self, {.left = corner.x() - kSideways, .top = corner.y()});
        m_session.inverseOpen = true;
        break;
    }
    case WindowKind::Complement: {
        const QPoint corner = source(WindowKind::Primary);
        ui::moveWindow(self, {.left = corner.x() + kSideways, .top = corner.y()});
        m_session.complementOpen = true;
        break;
    }
    case WindowKind::Changed: {
        const QPoint corner = source(WindowKind::Primary);
        const int top = corner.y() - kUpwards;
        ui::moveWindow(self, {.left = corner.x(), .top = top < 0 ? 0 : top});
        m_session.changedOpen = true;
        break;
    }
    case WindowKind::ChangedInverse: {
        const QPoint corner = source(WindowKind::Changed);
        ui::moveWindow(self, {.left = corner.x() - kSideways, .top = corner.y()});
        m_session.changedInverseOpen = true;
        break;
    }
    case WindowKind::ChangedComplement: {
        const QPoint corner = source(WindowKind::Changed);
        ui::moveWindow(self, {.left = corner.x() + kSideways, .top = corner.y()});
        m_session.changedComplementOpen = true;
        break;
    }
    }
}

void HexagramWindowController::runDestructionHandler(WindowKind kind)
{
    m_windows[slot(kind)] = nullptr;
    switch (kind) {
    case WindowKind::Primary:
        m_session.primaryAlive = false;
        break;
    case WindowKind::Inverse:
        m_session.inverseOpen = false;
        break;
    case WindowKind::Complement:
        m_session.complementOpen = false;
        break;
    case WindowKind::Changed:
        resetMovingLines();
        m_session.changedOpen = false;
        break;
    case WindowKind::ChangedInverse:
        m_session.changedInverseOpen = false;
        break;
    case WindowKind::ChangedComplement:
        m_session.changedComplementOpen = false;
        break;
    }
}

void HexagramWindowController::resetMovingLines()
{
    PrimaryWindow* primary = primaryWindow();
    if (!m_session.primaryAlive || !primary)
        return;
    primary->按钮_变卦->setText(kMarkCaption);
    for (int line = 1; line <= 6; ++line)
        primary->movingLineBox(line)->setVisible(false);
    for (int line = 1; line <= 6; ++line)
        primary->movingLineBox(line)->setChecked(false);
}

void HexagramWindowController::followPrimary(QPoint corner)
{
    if (m_session.inverseOpen) {
        if (HexagramWindow* w = window(WindowKind::Inverse))
            ui::moveWindow(*w, {.left = corner.x() - kSideways, .top = corner.y()});
    }
    if (m_session.complementOpen) {
        if (HexagramWindow* w = window(WindowKind::Complement))
            ui::moveWindow(*w, {.left = corner.x() + kSideways, .top = corner.y()});
    }
}

void HexagramWindowController::followChanged(QPoint corner)
{
    if (m_session.changedInverseOpen) {
        if (HexagramWindow* w = window(WindowKind::ChangedInverse))
            ui::moveWindow(*w, {.left = corner.x() - kSideways, .top = corner.y()});
    }
    if (m_session.changedComplementOpen) {
        if (HexagramWindow* w = window(WindowKind::ChangedComplement))
            ui::moveWindow(*w, {.left = corner.x() + kSideways, .top = corner.y()});
    }
}

} // namespace lumora::hexagram_windows
