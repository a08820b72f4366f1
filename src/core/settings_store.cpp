#include <system_error>

#include "core/atomic_file.h"
#include "core/data_folder.h"
#include "core/json_text.h"
#include "core/settings.h"
#include "core/text_util.h"
#include "core/utf8_path.h"

namespace pemiko {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

SettingsStore settings_store_in(std::string_view data_directory, SettingsPrompts& prompts) {
    return SettingsStore{path_from_utf8(data_directory), prompts};
}

SettingsStore default_settings_store(SettingsPrompts& prompts) {
    return settings_store_in(resolve_data_directory(), prompts);
}

namespace {

void write_settings_file(const Settings& settings, const SettingsStore& store) {
    std::error_code ec;
    if (!store.data_directory.empty() && !fs::is_directory(store.data_directory, ec)) {
        fs::create_directories(store.data_directory, ec);
        if (ec) {
            throw FileError(store.data_directory, "Could not create the data folder '" +
                                                      utf8_from_path(store.data_directory) +
                                                      "': " + ec.message() + ".");
        }
    }
    write_file_atomically(store.file(), settings_file_text(settings));
}

// Without a folder the program cannot create workflows: the user picks one, or the program ends.
void ask_for_workflow_folder(Settings& settings, const SettingsStore& store) {
    if (store.prompts.ask_folder_choice(std::string(kChooseFolderTitle), std::string(kChooseFolderText)) ==
        FolderChoice::Exit) {
        throw ProgramExit();
    }
    const auto folder = store.prompts.choose_directory();
    if (!folder || folder->empty()) throw ProgramExit();
    settings.workflow_folder = *folder;
    // Written as it is: validating again would ask again should the picked folder be gone already.
    write_settings_file(settings, store);
}

}  // namespace

namespace {

// Every value checked and repaired, without asking for a missing folder.
Settings validated_values(const Json& mapping) {
    Settings result;
    for (const auto& descriptor : setting_descriptors()) {
        const std::string key(descriptor.key);
        SettingValue value = result.value(key);  // the default
        if (mapping.is_object()) {
            if (const auto it = mapping.find(key); it != mapping.end()) {
                if (auto converted = convert_setting(*it, value); converted && descriptor.rule(*converted))
                    value = std::move(*converted);
            }
        }
        auto* text = std::get_if<std::string>(&value);
        if (text && key != setting_keys::kWorkflowFolder) *text = capitalise(*text);
        result.set(key, value);
    }
    return result;
}

}  // namespace

Settings validate_settings(const Json& mapping, const SettingsStore& store) {
    Settings result = validated_values(mapping);
    if (result.workflow_folder.empty()) ask_for_workflow_folder(result, store);
    return result;
}

Settings validate_settings(const Settings& candidate, const SettingsStore& store) {
    return validate_settings(to_json(candidate), store);
}

Settings import_settings(const SettingsStore& store) {
    std::optional<std::string> bytes;
    bool readable = true;
    try {
        bytes = read_file_bytes(store.file());
    } catch (const FileError&) {
        // A folder (or a device) in the file's place cannot be replaced by a file either: rebuilding
        // would fail at every start. Say what is there and what to do about it.
        std::error_code ec;
        if (fs::exists(store.file(), ec) && !fs::is_regular_file(store.file(), ec)) {
            store.prompts.show_message(
                std::string(kUnusableSettingsTitle),
                "'" + store.file().string() +
                    "' is not a file, so Pemiko cannot keep its settings there. Move or "
                    "rename it, then start Pemiko again.");
            throw ProgramExit();
        }
        readable = false;  // present but unreadable: rebuilt like a corrupt file
    }
    if (readable && bytes) {
        Json parsed =
            Json::parse(with_overflowing_numbers_quoted(*bytes), nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded()) return validate_settings(parsed, store);
    }
    if (readable && !bytes) {
        store.prompts.show_message(std::string(kMissingSettingsTitle), std::string(kMissingSettingsText));
    } else {
        store.prompts.show_message(std::string(kCorruptSettingsTitle), std::string(kCorruptSettingsText));
    }
    Settings rebuilt = validate_settings(Json::object(), store);
    write_settings_file(rebuilt, store);
    return rebuilt;
}

Settings save_settings(const Settings& settings, const SettingsStore& store) {
    Settings validated = validate_settings(settings, store);
    write_settings_file(validated, store);
    return validated;
}

}  // namespace pemiko
