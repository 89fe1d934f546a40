// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/session/SessionResult.h"

namespace lumora::update {

// Told once when the session is over, from a thread of the session's own.
class UpdateSessionObserver
{
public:
    virtual ~UpdateSessionObserver() = default;
    virtual void sessionEnded(const SessionResult& result) = 0;
};

} // namespace lumora::update
