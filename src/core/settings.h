#pragma once
// The settings store: fifteen fixed keys with typed values, kept in "<data folder>settings.json".
// A set of free operations without state: every reader calls import_settings and gets a fresh,
// complete, validated copy.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/settings_prompts.h"

namespace pemiko {

namespace setting_keys {
inline constexpr std::string_view kNumberOfRecentWorkflowsDisplayed = "Number of recent workflows displayed";
inline constexpr std::string_view kWorkflowFolder = "Workflow folder";
inline constexpr std::string_view kFreezeMethod = "Freeze method";
inline constexpr std::string_view kNumberOfHotkeys = "Number of hotkeys";
inline constexpr std::string_view kLargeLinesNumber = "Large lines number";
inline constexpr std::string_view kNotifications = "Notifications";
inline constexpr std::string_view kRecordPause = "Record pause";
inline constexpr std::string_view kRecordPauseOverDuration = "Record pause over duration";
inline constexpr std::string_view kRecordMethod = "Record method";
inline constexpr std::string_view kExecutePauseBetweenCommands = "Execute pause between commands";
inline constexpr std::string_view kExecutePauseBetweenCommandsChecked =
    "Execute pause between commands checked";
inline constexpr std::string_view kExecuteMouseCommandDuration = "Execute mouse command duration";
inline constexpr std::string_view kExecuteMouseCommandDurationChecked =
    "Execute mouse command duration checked";
inline constexpr std::string_view kIntervalBetweenTextCharacterOutputs =
    "Interval between text character outputs";
inline constexpr std::string_view kIntervalBetweenTextCharacterOutputsChecked =
    "Interval between text character outputs checked";
}  // namespace setting_keys

inline constexpr std::string_view kSettingsFileName = "settings.json";

// The texts of the store's dialogs.
inline constexpr std::string_view kMissingSettingsTitle = "Missing settings.json file";
inline constexpr std::string_view kMissingSettingsText =
    "The 'settings.json' file could not be located and has been reconstructed.";
inline constexpr std::string_view kCorruptSettingsTitle = "Corrupt settings.json file";
inline constexpr std::string_view kCorruptSettingsText =
    "The 'settings.json' file could not be decoded and has been reconstructed.";
inline constexpr std::string_view kUnusableSettingsTitle = "Unusable settings.json file";
inline constexpr std::string_view kChooseFolderTitle = "Choose default save location";
inline constexpr std::string_view kChooseFolderText =
    "Please select the default directory where Workflow files should be saved.";
inline constexpr std::string_view kChooseFolderSelectLabel = "Select";
inline constexpr std::string_view kChooseFolderExitLabel = "Exit";

// Integer, text, real or boolean; the type of a key is the type of its field.
using SettingValue = std::variant<long long, std::string, double, bool>;

// The fifteen settings; the member initialisers are the factory defaults.
struct Settings {
    long long recent_workflows_shown = 3;
    std::string workflow_folder;
    std::string freeze_method = "Ctrl";
    long long number_of_hotkeys = 3;
    long long large_lines_number = 100;
    std::string notifications = "Banners";
    std::string record_pause = "Pauses over";
    double record_pause_over_duration = 5.0;
    std::string record_method = "Append";
    double execute_pause = 1.0;
    bool execute_pause_checked = true;
    double mouse_command_duration = 0.5;
    bool mouse_command_duration_checked = true;
    double text_character_interval = 0.02;
    bool text_character_interval_checked = true;

    // By key, for the settings window and the file; std::out_of_range for an unknown key.
    SettingValue value(std::string_view key) const;
    // Stores `value` converted to the key's type by the store's rules (a widget's text for a
    // number, say); a value that does not convert stores the key's default. Not validated.
    void set(std::string_view key, const SettingValue& value);
    // Typed reads by key, for panels that keep their rows in tables of keys; std::out_of_range for
    // an unknown key, std::bad_variant_access for another type.
    long long integer(std::string_view key) const;
    const std::string& text(std::string_view key) const;
    double real(std::string_view key) const;
    bool boolean(std::string_view key) const;

    bool operator==(const Settings&) const = default;
};

// The factory defaults.
const Settings& factory_settings();

using SettingField =
    std::variant<long long Settings::*, std::string Settings::*, double Settings::*, bool Settings::*>;
// Whether a value (already of the key's type) is acceptable.
using SettingRule = std::function<bool(const SettingValue&)>;

struct SettingDescriptor {
    std::string_view key;  // as in the file
    SettingField field;
    SettingRule rule;
    std::vector<std::string> options;  // a choice key's options in display order, else empty
    bool read_when_windows_open;       // a change shows only after a restart
};
// The fifteen keys in file order. Choices with text options are compared without regard to
// case; "Workflow folder" must name an existing folder.
const std::vector<SettingDescriptor>& setting_descriptors();
// Nullptr for an unknown key.
const SettingDescriptor* setting_descriptor(std::string_view key);
bool is_acceptable_setting(std::string_view key, const SettingValue& value);
const std::vector<std::string>& setting_possibilities(std::string_view key);  // empty for other keys

// Converts one stored value to the key's type by the store's rules; nothing when it cannot.
std::optional<SettingValue> convert_setting(const nlohmann::ordered_json& stored,
                                            const SettingValue& type_of);

// Where the store keeps its file, and who answers its dialogs.
struct SettingsStore {
    std::filesystem::path data_directory;  // created at the first write when missing
    SettingsPrompts& prompts;
    std::filesystem::path file() const { return data_directory / std::string(kSettingsFileName); }
};
// The store in `data_directory`, the data folder as the program holds it: UTF-8 text.
SettingsStore settings_store_in(std::string_view data_directory, SettingsPrompts& prompts);
// The store on the program's data folder (resolve_data_directory()).
SettingsStore default_settings_store(SettingsPrompts& prompts);

// A complete, valid settings value built from `mapping` (a JSON object; anything else counts
// as empty). Missing, unconvertible and unacceptable values take their defaults; accepted text
// values other than the folder are capitalised. Without a usable workflow folder it runs the
// first-run folder prompt, which saves the result, or throws ProgramExit.
Settings validate_settings(const nlohmann::ordered_json& mapping, const SettingsStore& store);
// The same for a value handed over by the settings dialog.
Settings validate_settings(const Settings& candidate, const SettingsStore& store);

// Reads and validates the file. A missing or unparseable file is reported, rebuilt from the
// defaults (with the folder prompt) and written. Repaired values are not written back to a
// readable file. Something other than a file in its place (a folder) is reported with what to
// do, and ends the program (ProgramExit). Throws ProgramExit, or FileError when the rebuilt file
// cannot be written.
Settings import_settings(const SettingsStore& store);

// Validates `settings` and replaces the file by the result. Returns what was written.
Settings save_settings(const Settings& settings, const SettingsStore& store);

// The file content for a settings value: a JSON object with four-space indentation, keys in
// the value's order, reals always with a point, pure ASCII, no line break after the last brace.
std::string settings_file_text(const Settings& settings);

// The store's JSON form of a value, and back to a mapping.
nlohmann::ordered_json to_json(const SettingValue& value);
nlohmann::ordered_json to_json(const Settings& settings);

}  // namespace pemiko
