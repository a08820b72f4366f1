/*
 * Turns one edit in the settings window into what the window needs: a folder text shortened by
 * characters rather than bytes, a working copy validated as a whole, and whether a save changes a
 * setting that windows read only when they open. restart_setting_keys builds its key list from the
 * descriptors on first call, and each needs_restart compares only those keys.
 */
#include "core/settings_changes.h"

#include "core/text_util.h"

namespace pemiko {

namespace {

constexpr std::size_t kHeadCharacters = 19;
constexpr std::size_t kTailCharacters = 20;

std::size_t character_count(std::string_view s) {
    std::size_t count = 0;
    for (std::string_view rest = s; !rest.empty(); ++count)
        rest.remove_prefix(first_characters(rest, 1).size());
    return count;
}

}  // namespace

std::string workflow_folder_text(std::string_view path) {
    const std::size_t count = character_count(path);
    // A path of 45 characters stays whole; one of 46 becomes 19 + 5 + 20 = 44 characters.
    if (count <= kWorkflowFolderTextLimit) return std::string(path);
    const std::string_view head = first_characters(path, kHeadCharacters);
    // The tail starts at the byte offset of character count minus 20, so it holds exactly the last
    // 20 characters.
    const std::string_view tail = path.substr(first_characters(path, count - kTailCharacters).size());
    return std::string(head) + " ... " + std::string(tail);
}

Settings apply_setting_change(Settings working, std::string_view key, SettingValue value,
                              const SettingsStore& store) {
    working.set(key, std::move(value));
    return validate_settings(working, store);
}

const std::vector<std::string_view>& restart_setting_keys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> found;
        for (const auto& descriptor : setting_descriptors())
            if (descriptor.read_when_windows_open) found.push_back(descriptor.key);
        return found;
    }();
    return keys;
}

bool needs_restart(const Settings& before, const Settings& after) {
    for (std::string_view key : restart_setting_keys())
        if (before.value(key) != after.value(key)) return true;
    return false;
}

}  // namespace pemiko
