// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/session/UpdaterOptions.h"

#include <functional>
#include <memory>

namespace lumora::update {

class ProgressClock;
struct SessionResult;
struct UpdateManifest;

// What a run of the update check came to.
enum class CheckOutcome
{
    UpToDate,   // nothing newer: nothing shown, nothing started
    Declined,   // the user kept the old version
    Installed,  // the new version is in place and was started
    RolledBack, // the new version did not start: the old one is back; the user was told
    Refused,    // nothing was installed; the user was told why
};

// The updater's main line, once it holds its run directory's lock and has
// recovered an interrupted installation: the check, the prompts, the download
// window over an update session, and the main program afterwards.
class UpdateController
{
public:
    // The progress window's tick; without one it ticks with its timer 时钟.
    using ClockFactory = std::function<std::unique_ptr<ProgressClock>()>;

    explicit UpdateController(UpdaterOptions options, ClockFactory clock = {});
    ~UpdateController();

    CheckOutcome checkForUpdate();

private:
    CheckOutcome offerUpdate(const UpdateManifest& manifest);
    CheckOutcome reportSession(const SessionResult& result);
    // After a declined or refused update: the main program that started the
    // updater keeps running, so a second one is started only when it is gone.
    void startMainProgramUnlessRunning();

    UpdaterOptions m_options;
    ClockFactory m_clock;
};

} // namespace lumora::update
