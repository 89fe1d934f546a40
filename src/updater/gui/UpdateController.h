#pragma once

#include "updater/gui/UpdaterOptions.h"

#include <memory>

namespace lumora::update {

struct UpdaterState;

// What a run of the update check came to.
enum class CheckOutcome
{
    UpToDate,  // nothing newer: nothing shown, nothing started
    Declined,  // the user kept the old version
    Installed, // the new version is in place and was started
    Refused,   // the package was not installed; the user was told why
};

// The updater's main line: check, prompts, download window, relaunch.
class UpdateController
{
public:
    explicit UpdateController(UpdaterOptions options);
    ~UpdateController(); // releases the downloader, stopping a transfer

    CheckOutcome CheckForUpdate();

private:
    // After a declined or refused update: the main program that started the
    // updater keeps running, so a second one is started only when it is gone.
    void startMainProgramUnlessRunning();
    // After an installation: the running main program is the old version.
    void replaceRunningMainProgram();

    std::unique_ptr<UpdaterState> m_state;
};

} // namespace lumora::update
