#pragma once

#include "model/HexagramCode.h"

#include <string>

namespace lumora::model {

// Name of a three-line key read bottom line first ("111" 天 … "000" 地); the
// empty text for anything else.
std::string trigramName(const std::string& key);

// The keys of lines 1-3 and lines 4-6; a shorter code is used whole.
std::string lowerTrigramKey(const HexagramCode& code);
std::string upperTrigramKey(const HexagramCode& code);
// trigramName of those keys.
std::string lowerTrigramName(const HexagramCode& code);
std::string upperTrigramName(const HexagramCode& code);

} // namespace lumora::model
