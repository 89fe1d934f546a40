// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace lumora::test {

// Checks the condition until it holds, at most for the timeout; its last
// answer. For what happens on other threads or in other processes: a test on
// the user-interface thread waits with QTest::qWaitFor, which runs the events.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

} // namespace lumora::test
