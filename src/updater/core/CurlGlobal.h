// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::update {

// Initialises libcurl once per process, safely from any thread.
void ensureCurlInitialised();

} // namespace lumora::update
