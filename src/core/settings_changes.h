#pragma once
// What the settings window does with one edit: the working copy it keeps, whether the edit is a
// change worth saving, and whether a saved change needs a restart to show.

#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace pemiko {

// Longer folder paths are shown as their first 19 characters, " ... " and their last 20.
inline constexpr std::size_t kWorkflowFolderTextLimit = 45;
std::string workflow_folder_text(std::string_view path);

// The working copy after the user set `key` to `value` (a widget's text or check state): the value
// is stored and the whole copy validated, so a value the key's rule refuses becomes its default.
Settings apply_setting_change(Settings working, std::string_view key, SettingValue value,
                              const SettingsStore& store);

// Keys that windows read only when they open.
const std::vector<std::string_view>& restart_setting_keys();
bool needs_restart(const Settings& before, const Settings& after);

}  // namespace pemiko
