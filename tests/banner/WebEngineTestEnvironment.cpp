// Chromium reads its flags once, when the web engine starts; they must be in
// place before main() creates the QApplication.
#include "app/WebEngineEnvironment.h"

namespace {
const bool kPrepared = (lumora::app::prepareWebEngineEnvironment(), true);
} // namespace
