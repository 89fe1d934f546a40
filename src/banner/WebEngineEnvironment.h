// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::banner {

// Adds Lumora's Chromium flags to QTWEBENGINE_CHROMIUM_FLAGS, keeping flags the
// user set there. Call before the QApplication exists. The banner needs no
// background traffic of the browser and no GPU; Chromium's sandbox refuses to
// run as root, so only a process running as root passes --no-sandbox (and
// --no-zygote, as the zygotes serve the sandbox).
void prepareWebEngineEnvironment();

} // namespace lumora::banner
