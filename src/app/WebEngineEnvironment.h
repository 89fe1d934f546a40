#pragma once

namespace lumora::app {

// Prepares the web engine of the banner; call before the QApplication exists.
// Adds Lumora's Chromium flags to QTWEBENGINE_CHROMIUM_FLAGS, keeping flags the
// user set there, and lets the engine share OpenGL contexts with Qt. The banner needs no
// background traffic of the browser; Chromium's sandbox refuses to run as root,
// so only a process running as root passes --no-sandbox.
void prepareWebEngineEnvironment();

} // namespace lumora::app
