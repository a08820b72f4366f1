#include "core/key_names.h"

#include <algorithm>
#include <unordered_set>

#include "core/software_info.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

// Names the recorder writes or keeps in raw lines, beyond the lower-cased key tables. A platform
// test holds the whole list against the names the input backends accept.
constexpr std::string_view kListenerNames[] = {
    "ctrl_l",
    "ctrl_r",
    "shift_l",
    "shift_r",
    "alt_l",
    "alt_r",
    "alt_gr",
    "cmd",
    "cmd_l",
    "cmd_r",
    "page_up",
    "page_down",
    "delete",
    "print_screen",
    "scroll_lock",
    "caps_lock",
    "capslock",
    "num_lock",
    "menu",
    "escape",
    "return",
    "media_play_pause",
    "media_next",
    "media_previous",
    "media_volume_mute",
    "media_volume_down",
    "media_volume_up",
    "f13",
    "f14",
    "f15",
    "f16",
    "f17",
    "f18",
    "f19",
    "f20",
    "f21",
    "f22",
    "f23",
    "f24",
    "altgr",
};

std::vector<std::string> build_names() {
    // The key tables do not depend on the data folder; build them from a fixed one.
    const SoftwareInfo info = SoftwareInfo::build("data/");
    std::vector<std::string> names;
    for (const auto* table : {&info.special_keys, &info.function_keys, &info.media_keys, &info.alphanum_keys})
        for (const auto& name : *table) names.push_back(to_lower(name));
    for (auto name : kListenerNames) names.emplace_back(name);
    std::vector<std::string> unique;
    std::unordered_set<std::string> seen;
    for (auto& name : names)
        if (seen.insert(name).second) unique.push_back(std::move(name));
    return unique;
}

}  // namespace

const std::vector<std::string>& known_key_names() {
    static const std::vector<std::string> names = build_names();
    return names;
}

bool is_known_key_name(std::string_view name) {
    static const std::unordered_set<std::string_view> set(known_key_names().begin(), known_key_names().end());
    const std::string key = to_lower(trim(name));
    if (set.contains(key)) return true;
    // Any other single printable character is typed as that character.
    const auto first = static_cast<unsigned char>(key.empty() ? 0 : key[0]);
    const std::size_t length = first < 0x80           ? 1
                               : (first >> 5) == 0x6  ? 2
                               : (first >> 4) == 0xE  ? 3
                               : (first >> 3) == 0x1E ? 4
                                                      : 0;
    if (length < 2 || key.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(key[i]) & 0xC0) != 0x80) return false;
    return true;
}

std::vector<std::string> special_key_names_to_release() {
    const SoftwareInfo info = SoftwareInfo::build("data/");
    std::vector<std::string> names;
    for (const auto& name : info.special_keys) names.push_back(to_lower(name));
    return names;
}

}  // namespace pemiko
