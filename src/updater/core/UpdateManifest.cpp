// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/UpdateManifest.h"

#include "updater/core/GbkDecoder.h"

#include <pugixml.hpp>

#include <cstring>
#include <set>

namespace lumora::update {

namespace {

// pugixml accepts repeated attribute names; a manifest must not have them.
bool anyDuplicateAttributes(pugi::xml_node node)
{
    for (; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        std::set<std::string_view> names;
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (!names.insert(attribute.name()).second)
                return true;
        }
        if (anyDuplicateAttributes(node.first_child()))
            return true;
    }
    return false;
}

} // namespace

UpdateManifest parseManifest(std::string_view gbkBytes)
{
    const auto text = gbkToUtf8(gbkBytes);
    if (!text)
        return {};
    pugi::xml_document document;
    // The bytes are UTF-8 now whatever the declaration claims; values keep every
    // character (no whitespace or line-end conversion).
    const pugi::xml_parse_result parsed = document.load_buffer(
        text->data(), text->size(), pugi::parse_cdata | pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed)
        return {};
    int roots = 0;
    for (const pugi::xml_node& node : document.children())
        roots += node.type() == pugi::node_element ? 1 : 0;
    if (roots != 1 || anyDuplicateAttributes(document.first_child()))
        return {};
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "最新版本") != 0)
        return {};
    const pugi::xml_node info = root.child("版本信息");
    return {info.attribute("下载地址").value(), info.attribute("版本号").value(),
            info.attribute("升级说明").value(), info.attribute("签名").value()};
}

} // namespace lumora::update
