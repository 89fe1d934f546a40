// SPDX-License-Identifier: GPL-3.0-or-later
#include "HexagramSource.h"

#include <fstream>

namespace lumora::tools {

namespace {

std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(unescapeField(line.substr(start, tab - start)));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

std::string unescapeField(const std::string& field)
{
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        switch (field[++i]) {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            throw SourceError("unknown escape \\" + std::string(1, field[i]));
        }
    }
    return text;
}

HexagramSource readHexagramSource(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError("cannot read " + path.string());
    HexagramSource source;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        auto fields = splitFields(line);
        if (source.columns.empty()) {
            source.columns = std::move(fields);
            continue;
        }
        if (fields.size() != source.columns.size())
            throw SourceError("line " + std::to_string(lineNumber) + ": " +
                              std::to_string(fields.size()) + " fields, expected " +
                              std::to_string(source.columns.size()));
        source.rows.push_back(std::move(fields));
    }
    if (source.columns.empty())
        throw SourceError("no header row in " + path.string());
    return source;
}

} // namespace lumora::tools
