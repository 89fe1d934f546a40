#include "app/TerminationSignal.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

namespace lumora::app {
namespace {

TEST(TerminationSignal, SigtermRunsTheHandlerOnTheEventLoop)
{
    int calls = 0;
    TerminationSignal termination([&calls] { ++calls; });

    ::raise(SIGTERM);    // would end the test binary without the bridge
    EXPECT_EQ(calls, 0); // not inside the signal handler
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }, 2000));
    ::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 2; }, 2000));
}

} // namespace
} // namespace lumora::app
