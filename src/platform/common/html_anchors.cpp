#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <climits>

#include "platform/api/net.h"

namespace pemiko {

std::vector<std::string> anchor_targets(const std::string& html) {
    std::vector<std::string> out;
    if (html.empty() || html.size() > INT_MAX) return out;
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options);
    if (!doc) return out;
    // Iterative walk in document order: deeply nested pages must not exhaust the stack.
    for (xmlNodePtr node = xmlDocGetRootElement(doc); node;) {
        if (node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, BAD_CAST "a") == 0) {
            if (xmlChar* href = xmlGetProp(node, BAD_CAST "href")) {
                out.emplace_back(reinterpret_cast<const char*>(href));
                xmlFree(href);
            }
        }
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        while (node && !node->next) {
            node = node->parent;
            if (node && node->type != XML_ELEMENT_NODE) node = nullptr;
        }
        if (node) node = node->next;
    }
    xmlFreeDoc(doc);
    return out;
}

}  // namespace pemiko
