// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the catalogue of the traditional script: the source texts (the
// Chinese of the designs, in simplified characters) of the English catalogue
// whose context names generated text ("ReadingText", "HitText": a name that
// ends in "Text"), converted by OpenCC into the traditional characters the
// texts use. The other contexts (menus, buttons, titles, messages) keep the
// designs' characters in either script.
//
// Where OpenCC reads a character as another word than the texts mean, the
// fixes (a TSV of OPENCC<TAB>RIGHT, # for comments) put the right form back.
//
// usage: lumora-make-traditional-catalogue SOURCE.ts FIXES.tsv OUTPUT.ts
#include <opencc/SimpleConverter.hpp>
#include <pugixml.hpp>

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Fixes = std::vector<std::pair<std::string, std::string>>;

bool readFixes(const char* file, Fixes& fixes)
{
    std::ifstream in(file);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        fixes.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return true;
}

std::string fixed(std::string text, const Fixes& fixes)
{
    for (const auto& [wrong, right] : fixes) {
        for (std::size_t at = text.find(wrong); at != std::string::npos;
             at = text.find(wrong, at + right.size()))
            text.replace(at, wrong.size(), right);
    }
    return text;
}

bool namesGeneratedText(std::string_view context)
{
    return context.ends_with("Text");
}

// The message's translation element, emptied.
pugi::xml_node freshTranslation(pugi::xml_node message)
{
    message.remove_child("translation");
    return message.append_child("translation");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.ts FIXES.tsv OUTPUT.ts\n", argv[0]);
        return 1;
    }
    Fixes fixes;
    if (!readFixes(argv[2], fixes)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
        return 1;
    }
    pugi::xml_document catalogue;
    if (const pugi::xml_parse_result read = catalogue.load_file(argv[1]); !read) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], read.description());
        return 1;
    }
    try {
        // Taiwan's forms of characters (為, 說), which the texts' traditional
        // columns use; no change of words (s2twp would also turn 软件 into 軟體).
        const opencc::SimpleConverter toTraditional("s2tw.json");
        pugi::xml_node root = catalogue.child("TS");
        root.attribute("language").set_value("zh_TW");
        for (pugi::xml_node context : root.children("context")) {
            const bool keep = !namesGeneratedText(context.child_value("name"));
            for (pugi::xml_node message : context.children("message")) {
                const std::string source = message.child_value("source");
                pugi::xml_node translation = freshTranslation(message);
                // An empty translation: lrelease leaves the text as its source.
                if (keep)
                    continue;
                const std::string converted = fixed(toTraditional.Convert(source), fixes);
                if (std::string(message.attribute("numerus").value()) == "yes")
                    translation.append_child("numerusform").text().set(converted.c_str());
                else
                    translation.text().set(converted.c_str());
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: OpenCC: %s\n", argv[0], error.what());
        return 1;
    }
    if (!catalogue.save_file(argv[3], "    ", pugi::format_default, pugi::encoding_utf8)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
