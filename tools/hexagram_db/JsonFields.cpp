// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonFields.h"

#include "HexagramSource.h"

#include <fstream>

namespace lumora::tools {

using nlohmann::json;

json readJson(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError("cannot read " + path.string());
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw SourceError(path.string() + ": " + e.what());
    }
}

std::string text(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw SourceError(std::string("field ") + key + " is not text");
    return it->get<std::string>();
}

const json& member(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw SourceError(std::string("missing field ") + key);
    return *it;
}

std::size_t codePoints(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace lumora::tools
