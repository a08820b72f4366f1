// Anchor targets without an HTML library, the same on every system (none is at hand for every
// Windows toolchain). The update check reads the href of each <a> element of one page, so the
// scanner knows tags, attributes in any quoting, comments, raw-text elements and character
// references, and nothing else.
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/utf8.h"
#include "platform/api/net.h"

namespace pemiko {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool starts_with_nocase(std::string_view s, std::size_t at, std::string_view word) {
    if (at + word.size() > s.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(s[at + i]) != word[i]) return false;
    return true;
}

std::size_t find_nocase(std::string_view s, std::string_view word, std::size_t from) {
    for (std::size_t i = from; i + word.size() <= s.size(); ++i)
        if (starts_with_nocase(s, i, word)) return i;
    return std::string_view::npos;
}

// Script and style hold text, not markup: for such an element starting at `i`, the position
// after its end tag.
std::optional<std::size_t> skip_raw_text(std::string_view s, std::size_t i) {
    for (std::string_view name : {"script", "style"}) {
        const std::size_t after = i + 1 + name.size();
        if (!starts_with_nocase(s, i + 1, name)) continue;
        if (after < s.size() && !is_space(s[after]) && s[after] != '>' && s[after] != '/') continue;
        const std::size_t end = find_nocase(s, "</" + std::string(name), after);
        const std::size_t close = end == std::string_view::npos ? end : s.find('>', end);
        return close == std::string_view::npos ? s.size() : close + 1;
    }
    return std::nullopt;
}

std::string decode_references(std::string_view s) {
    static constexpr std::pair<std::string_view, std::string_view> named[] = {
        {"amp;", "&"}, {"lt;", "<"}, {"gt;", ">"}, {"quot;", "\""}, {"apos;", "'"}, {"nbsp;", "\xC2\xA0"}};
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        bool done = false;
        if (i + 1 < s.size() && s[i + 1] == '#') {
            const bool hex = i + 2 < s.size() && lower(s[i + 2]) == 'x';
            const std::size_t digits = i + (hex ? 3 : 2);
            std::size_t end = digits;
            while (end < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[end]))
                                          : std::isdigit(static_cast<unsigned char>(s[end]))))
                ++end;
            if (end > digits && end - digits <= 7) {
                const auto cp =
                    std::strtoul(std::string(s.substr(digits, end - digits)).c_str(), nullptr, hex ? 16 : 10);
                append_utf8(out, cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)
                                     ? static_cast<char32_t>(cp)
                                     : kReplacementCharacter);
                i = end < s.size() && s[end] == ';' ? end : end - 1;
                done = true;
            }
        } else {
            for (const auto& [name, text] : named) {
                if (s.substr(i + 1, name.size()) == name) {
                    out += text;
                    i += name.size();
                    done = true;
                    break;
                }
            }
        }
        if (!done) out += '&';
    }
    return out;
}

// Reads the attributes of the tag whose name ends at `i`; returns the href, if any, and leaves
// `i` after the tag.
std::optional<std::string> read_attributes(std::string_view html, std::size_t& i) {
    std::optional<std::string> href;
    while (i < html.size() && html[i] != '>') {
        if (is_space(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t name_start = i;
        while (i < html.size() && !is_space(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/')
            ++i;
        std::string name;
        for (std::size_t k = name_start; k < i; ++k) name += lower(html[k]);
        while (i < html.size() && is_space(html[i])) ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && is_space(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                const std::size_t end = html.find(quote, i);
                const std::size_t stop = end == std::string_view::npos ? html.size() : end;
                value = html.substr(i, stop - i);
                i = end == std::string_view::npos ? html.size() : end + 1;
            } else {
                const std::size_t start = i;
                while (i < html.size() && !is_space(html[i]) && html[i] != '>') ++i;
                value = html.substr(start, i - start);
            }
        }
        if (name == "href" && !href) href = decode_references(value);  // the first one counts
    }
    if (i < html.size()) ++i;
    return href;
}

}  // namespace

std::vector<std::string> anchor_targets(const std::string& html) {
    std::vector<std::string> targets;
    std::string_view s = html;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        if (s.compare(i, 4, "<!--") == 0) {
            const std::size_t end = s.find("-->", i + 4);
            i = end == std::string_view::npos ? s.size() : end + 3;
            continue;
        }
        if (const auto after = skip_raw_text(s, i)) {
            i = *after;
            continue;
        }
        const bool anchor = i + 2 <= s.size() && lower(s[i + 1]) == 'a' &&
                            (i + 2 == s.size() || is_space(s[i + 2]) || s[i + 2] == '>' || s[i + 2] == '/');
        i += anchor ? 2 : 1;
        if (!anchor) continue;
        if (auto href = read_attributes(s, i)) targets.push_back(std::move(*href));
    }
    return targets;
}

}  // namespace pemiko
