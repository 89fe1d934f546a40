// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banner/BannerController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace lumora::test {

// The banner's answer timer under the test's hand: nothing times out until
// fireAll().
class ManualTimer
{
public:
    banner::BannerController::Timer timer()
    {
        return [this](std::chrono::milliseconds, QObject* context, std::function<void()> fire) {
            m_pending.push_back({context, std::move(fire)});
        };
    }

    // Time-outs started and not yet fired, their context still there.
    int pending() const
    {
        int count = 0;
        for (const Pending& p : m_pending)
            count += p.context ? 1 : 0;
        return count;
    }

    void fireAll()
    {
        const std::vector<Pending> due = std::move(m_pending);
        m_pending.clear();
        for (const Pending& p : due)
            if (p.context)
                p.fire();
    }

private:
    struct Pending
    {
        QPointer<QObject> context;
        std::function<void()> fire;
    };
    std::vector<Pending> m_pending;
};

} // namespace lumora::test
