// SPDX-License-Identifier: GPL-3.0-or-later
// Chromium reads its flags once, when the web engine starts; they must be in
// place before main() creates the QApplication.
#include "banner/WebEngineEnvironment.h"

namespace {
const bool kPrepared = (lumora::banner::prepareWebEngineEnvironment(), true);
} // namespace
