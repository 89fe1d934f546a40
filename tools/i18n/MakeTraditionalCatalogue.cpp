// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the catalogue of the traditional script: the source texts (the
// Chinese of the designs, in simplified characters) of the English catalogue
// whose context names generated text ("ReadingText", "HitText": a name that
// ends in "Text"), converted by OpenCC into the traditional characters the
// texts use. The other contexts (menus, buttons, titles, messages) keep the
// designs' characters in either script.
//
// usage: lumora-make-traditional-catalogue SOURCE.ts OUTPUT.ts
#include <opencc/SimpleConverter.hpp>
#include <pugixml.hpp>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE.ts OUTPUT.ts\n", argv[0]);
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
                const std::string converted = toTraditional.Convert(source);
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
    if (!catalogue.save_file(argv[2], "    ", pugi::format_default, pugi::encoding_utf8)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
