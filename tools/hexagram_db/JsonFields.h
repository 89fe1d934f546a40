// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace lumora::tools {

// Throws SourceError when the file cannot be read or is not JSON.
nlohmann::json readJson(const std::filesystem::path& path);

// A text field of the object; the empty text where it is absent or null.
// Throws SourceError when it is there but not text.
std::string text(const nlohmann::json& object, const char* key);

// Throws SourceError when the object lacks the field.
const nlohmann::json& member(const nlohmann::json& object, const char* key);

// How many code points the UTF-8 text holds.
std::size_t codePoints(const std::string& text);

} // namespace lumora::tools
