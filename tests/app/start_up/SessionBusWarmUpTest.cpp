// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QProcess>
#include <gtest/gtest.h>

namespace lumora::app {
namespace {

// A session bus of the test's own, named by the environment as a desktop
// session names its bus.
class SessionBusWarmUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_bus.waitForStarted());
        ASSERT_TRUE(m_bus.waitForReadyRead());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    }
    void TearDown() override
    {
        m_bus.terminate();
        m_bus.waitForFinished();
    }

private:
    QProcess m_bus;
};

// Only where the accessibility bridge speaks over the session bus: elsewhere
// nothing would ask for the connection, and asking may start a bus.
TEST_F(SessionBusWarmUpTest, ConnectsOnlyWhereTheBridgeSpeaksOverTheBus)
{
    for (const char* platform : {"offscreen", "minimal", "eglfs"}) {
        const SessionBusWarmUp warmUp{QLatin1String(platform)};
        EXPECT_FALSE(warmUp.started()) << platform;
    }
    {
        const SessionBusWarmUp warmUp{QStringLiteral("xcb")};
        EXPECT_TRUE(warmUp.started());
    }
    // The program's shared connection, made on the helper.
    EXPECT_TRUE(QDBusConnection::sessionBus().isConnected());
    const SessionBusWarmUp wayland{QStringLiteral("wayland")};
    EXPECT_TRUE(wayland.started());
}

} // namespace
} // namespace lumora::app
