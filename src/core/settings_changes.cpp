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
    if (count <= kWorkflowFolderTextLimit) return std::string(path);
    const std::string_view head = first_characters(path, kHeadCharacters);
    const std::string_view tail = path.substr(first_characters(path, count - kTailCharacters).size());
    return std::string(head) + " ... " + std::string(tail);
}

Settings apply_setting_change(Settings working, std::string_view key, SettingValue value,
                              const SettingsStore& store) {
    working.set(key, std::move(value));
    return validate_settings(working, store);
}

const std::vector<std::string_view>& restart_setting_keys() {
    static const std::vector<std::string_view> keys = {
        setting_keys::kNumberOfRecentWorkflowsDisplayed, setting_keys::kWorkflowFolder,
        setting_keys::kNumberOfHotkeys, setting_keys::kLargeLinesNumber, setting_keys::kNotifications};
    return keys;
}

bool needs_restart(const Settings& before, const Settings& after) {
    for (std::string_view key : restart_setting_keys()) {
        const SettingValue* old_value = before.find(key);
        const SettingValue* new_value = after.find(key);
        if (!old_value || !new_value || *old_value != *new_value) return true;
    }
    return false;
}

}  // namespace pemiko
