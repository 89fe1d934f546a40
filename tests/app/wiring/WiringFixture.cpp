// SPDX-License-Identifier: GPL-3.0-or-later
#include "WiringFixture.h"

#include "ui/Translations.h"

#include <QAction>

namespace lumora::app {

namespace fs = std::filesystem;

void WiringFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    fs::copy_file(fs::path(LUMORA_RUN_DIR) / "六十四.db", runDir() / "六十四.db");
    m_window = std::make_unique<main_window::MainWindow>(runDir(), m_database);
    m_window->create();
    m_window->runFirstSearch(); // as start-up does once the window is painted
    m_library = database::loadHexagramLibrary(runDir() / "六十四.db");
}

void WiringFixture::TearDown()
{
    m_context.reset();
    m_window.reset();
    // The interface is the program's: the next test starts from the designs'.
    ui::useInterface({});
}

fs::path WiringFixture::runDir() const
{
    return m_dir.path().toStdString();
}

const AppContext& WiringFixture::context()
{
    if (!m_context)
        m_context.emplace(
            AppContext{runDir(), m_database, m_controller, *m_window, m_settings, m_library});
    return *m_context;
}

QAction* WiringFixture::entry(QWidget& window, const QString& text)
{
    for (QAction* action : window.actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

void WiringFixture::trigger(QWidget& window, const QString& text)
{
    if (QAction* action = entry(window, text))
        action->trigger();
}

} // namespace lumora::app
