// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace lumora::update {

// The bar's position for bytes done of total: a percentage rounded half away
// from zero; 0 while the total is not known.
long long progressPosition(std::int64_t done, std::int64_t total);

// The caption for the bytes received in the last second, in whole kilobytes,
// and the retry under way (0: none).
QString speedCaption(std::int64_t bytesLastSecond, int retry = 0);

} // namespace lumora::update
