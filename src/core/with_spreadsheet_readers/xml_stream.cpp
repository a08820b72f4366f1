/*
 * Adapts expat's callbacks to the XmlHandler interface, one ZIP entry at a time. parse_zip_xml
 * creates a namespace-aware parser and streams the entry's chunks into it. Each callback strips
 * the namespace from element and attribute names before it calls the handler. The attribute array
 * is rebuilt for each start tag in a shared vector, and its views point into expat's data, so the
 * array is good only during that start call.
 */
#include "xml_stream.h"

#include <expat.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace pemiko {

namespace {

// Expat joins a namespace and a local name with this character.
constexpr char namespace_separator = '\x01';

// Expat gives namespaced names as namespace, separator, local name. The part after the last
// separator is the local name, and namespaced says whether a separator was there.
std::string_view local_part(const XML_Char* name, bool* namespaced = nullptr) {
    const std::string_view full(name);
    const std::size_t split = full.rfind(namespace_separator);
    if (namespaced) *namespaced = split != std::string_view::npos;
    return split == std::string_view::npos ? full : full.substr(split + 1);
}

struct ParseState {
    XmlHandler* handler = nullptr;
    std::vector<XmlAttribute> attributes;
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* state = static_cast<ParseState*>(data);
    state->attributes.clear();
    for (const XML_Char** a = attributes; *a; a += 2) {
        XmlAttribute attribute;
        attribute.local_name = local_part(a[0], &attribute.namespaced);
        attribute.value = a[1];
        state->attributes.push_back(attribute);
    }
    // An empty entry ends the array, as xml_attribute expects.
    state->attributes.push_back({});
    state->handler->start(local_part(name), state->attributes.data());
}

void XMLCALL on_end(void* data, const XML_Char* name) {
    static_cast<ParseState*>(data)->handler->end(local_part(name));
}

void XMLCALL on_text(void* data, const XML_Char* text, int length) {
    static_cast<ParseState*>(data)->handler->text(std::string_view(text, static_cast<std::size_t>(length)));
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::string_view xml_attribute(const XmlAttribute* attributes, std::string_view name, bool namespaced) {
    // Scans up to the terminator; the first entry with this name and the right namespaced flag
    // wins.
    for (const XmlAttribute* a = attributes; !a->local_name.empty(); ++a)
        if (a->local_name == name && a->namespaced == namespaced) return a->value;
    return {};
}

void parse_zip_xml(const ZipArchive& archive, const std::string& entry, XmlHandler& handler) {
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreateNS("UTF-8", namespace_separator));
    if (!parser) throw std::runtime_error("out of memory");
    ParseState state{&handler, {}};
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), on_start, on_end);
    XML_SetCharacterDataHandler(parser.get(), on_text);
    auto feed = [&](std::string_view chunk, bool last) {
        if (XML_Parse(parser.get(), chunk.data(), static_cast<int>(chunk.size()), last) == XML_STATUS_ERROR)
            throw std::runtime_error(entry + ": " + XML_ErrorString(XML_GetErrorCode(parser.get())));
    };
    archive.read_entry(entry, [&](std::string_view chunk) { feed(chunk, false); });
    // The final empty call, with last set, lets expat report a document that was cut short.
    feed({}, true);
}

}  // namespace pemiko
