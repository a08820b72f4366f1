#pragma once
// Streams an XML document through expat and hands each element's start, text and end to a
// handler by local name: workbook parts put their elements in namespaces whose prefixes vary.

#include <string>
#include <string_view>

#include "zip_archive.h"

namespace pemiko {

struct XmlAttribute {
    std::string_view local_name;
    bool namespaced = false;  // r:id, as opposed to a plain id
    std::string_view value;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // `attributes` ends with an entry whose local name is empty.
    virtual void start(std::string_view name, const XmlAttribute* attributes) = 0;
    virtual void text(std::string_view) {}
    virtual void end(std::string_view) {}
};

// The value of attribute `name` (plain or namespaced as asked), or "" when there is none.
std::string_view xml_attribute(const XmlAttribute* attributes, std::string_view name, bool namespaced = false);

// Throws std::runtime_error on a missing entry or a malformed document.
void parse_zip_xml(const ZipArchive& archive, const std::string& entry, XmlHandler& handler);

}  // namespace pemiko
