#include "core/utf8_path.h"
#include "core/settings.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "core/atomic_file.h"
#include "core/data_folder.h"
#include "core/json_text.h"
#include "core/text_util.h"

namespace pemiko {

namespace fs = std::filesystem;
namespace keys = setting_keys;

// ----- The value type -----

Settings::Settings(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

void Settings::set(std::string_view key, SettingValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

const SettingValue* Settings::find(std::string_view key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

const SettingValue& Settings::at(std::string_view key) const {
    if (const auto* value = find(key)) return *value;
    throw std::out_of_range("No setting named \"" + std::string(key) + "\".");
}

long long Settings::integer(std::string_view key) const { return std::get<long long>(at(key)); }
const std::string& Settings::text(std::string_view key) const { return std::get<std::string>(at(key)); }
double Settings::real(std::string_view key) const { return std::get<double>(at(key)); }
bool Settings::boolean(std::string_view key) const { return std::get<bool>(at(key)); }

// ----- The three tables -----

const Settings& factory_settings() {
    static const Settings defaults{
        {std::string(keys::kNumberOfRecentWorkflowsDisplayed), 3LL},
        {std::string(keys::kWorkflowFolder), std::string()},
        {std::string(keys::kFreezeMethod), std::string("Ctrl")},
        {std::string(keys::kNumberOfHotkeys), 3LL},
        {std::string(keys::kLargeLinesNumber), 100LL},
        {std::string(keys::kNotifications), std::string("Banners")},
        {std::string(keys::kRecordPause), std::string("Pauses over")},
        {std::string(keys::kRecordPauseOverDuration), 5.0},
        {std::string(keys::kRecordMethod), std::string("Append")},
        {std::string(keys::kExecutePauseBetweenCommands), 1.0},
        {std::string(keys::kExecutePauseBetweenCommandsChecked), true},
        {std::string(keys::kExecuteMouseCommandDuration), 0.5},
        {std::string(keys::kExecuteMouseCommandDurationChecked), true},
        {std::string(keys::kIntervalBetweenTextCharacterOutputs), 0.02},
        {std::string(keys::kIntervalBetweenTextCharacterOutputsChecked), true},
    };
    return defaults;
}

const std::vector<std::pair<std::string, std::vector<std::string>>>& settings_possibilities() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> options{
        {std::string(keys::kNumberOfRecentWorkflowsDisplayed), {"0", "1", "2", "3", "4", "5"}},
        {std::string(keys::kFreezeMethod), {"None", "Click", "Ctrl", "Click or ctrl"}},
        {std::string(keys::kNumberOfHotkeys), {"2", "3", "4"}},
        {std::string(keys::kNotifications), {"Banners", "Windows"}},
        {std::string(keys::kRecordPause), {"No pauses", "All pauses over 0.5", "Pauses over"}},
        {std::string(keys::kRecordMethod), {"Overwrite", "Append"}},
    };
    return options;
}

const std::vector<std::string>& setting_possibilities(std::string_view key) {
    static const std::vector<std::string> none;
    for (const auto& [k, options] : settings_possibilities())
        if (k == key) return options;
    return none;
}

namespace {

SettingRule integer_between(long long low, long long high) {
    return [low, high](const SettingValue& v) {
        const auto* i = std::get_if<long long>(&v);
        return i && *i >= low && *i <= high;
    };
}

SettingRule one_of_options(std::string_view key) {
    return [key = std::string(key)](const SettingValue& v) {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) return false;
        const std::string wanted = to_lower(*s);
        for (const auto& option : setting_possibilities(key))
            if (to_lower(option) == wanted) return true;
        return false;
    };
}

bool positive_finite(const SettingValue& v) {
    const auto* d = std::get_if<double>(&v);
    return d && std::isfinite(*d) && *d > 0;
}

bool any_boolean(const SettingValue& v) { return std::holds_alternative<bool>(v); }

// A folder, not just any path: workflow files are created inside it.
bool existing_folder(const SettingValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    std::error_code ec;
    return s && !s->empty() && fs::is_directory(path_from_utf8(*s), ec);
}

}  // namespace

const std::vector<std::pair<std::string, SettingRule>>& settings_rules() {
    static const std::vector<std::pair<std::string, SettingRule>> rules{
        {std::string(keys::kNumberOfRecentWorkflowsDisplayed), integer_between(0, 5)},
        {std::string(keys::kWorkflowFolder), existing_folder},
        {std::string(keys::kFreezeMethod), one_of_options(keys::kFreezeMethod)},
        {std::string(keys::kNumberOfHotkeys), integer_between(2, 4)},
        {std::string(keys::kLargeLinesNumber), integer_between(15, 200)},
        {std::string(keys::kNotifications), one_of_options(keys::kNotifications)},
        {std::string(keys::kRecordPause), one_of_options(keys::kRecordPause)},
        {std::string(keys::kRecordPauseOverDuration), positive_finite},
        {std::string(keys::kRecordMethod), one_of_options(keys::kRecordMethod)},
        {std::string(keys::kExecutePauseBetweenCommands), positive_finite},
        {std::string(keys::kExecutePauseBetweenCommandsChecked), any_boolean},
        {std::string(keys::kExecuteMouseCommandDuration), positive_finite},
        {std::string(keys::kExecuteMouseCommandDurationChecked), any_boolean},
        {std::string(keys::kIntervalBetweenTextCharacterOutputs), positive_finite},
        {std::string(keys::kIntervalBetweenTextCharacterOutputsChecked), any_boolean},
    };
    return rules;
}

bool is_acceptable_setting(std::string_view key, const SettingValue& value) {
    for (const auto& [k, rule] : settings_rules())
        if (k == key) return rule(value);
    return false;
}

// ----- Conversion of stored values -----

namespace {

using Json = nlohmann::ordered_json;

std::optional<long long> integer_from_text(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (magnitude > static_cast<unsigned long long>(LLONG_MAX))
        return std::nullopt;  // beyond every rule anyway
    const auto value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

std::optional<double> real_from_text(const std::string& text) {
    std::string_view number = text;
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        if (number.starts_with('+') || number.starts_with('-')) return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

std::optional<long long> as_integer(const Json& stored) {
    if (stored.is_number_unsigned()) {
        const auto u = stored.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (stored.is_number_integer()) return stored.get<long long>();
    if (stored.is_number_float()) {
        const double d = std::trunc(stored.get<double>());
        // Outside this range the value cannot be held, and fails every rule anyway.
        if (!(d > -9.0e18 && d < 9.0e18)) return std::nullopt;
        return static_cast<long long>(d);
    }
    if (stored.is_string()) return integer_from_text(stored.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> as_real(const Json& stored) {
    if (stored.is_number()) return stored.get<double>();
    if (stored.is_string()) return real_from_text(stored.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> as_text(const Json& stored) {
    if (stored.is_string()) return stored.get<std::string>();
    if (stored.is_null()) return {};
    if (stored.is_boolean()) return stored.get<bool>() ? "true" : "false";
    if (stored.is_number_float()) {
        const double d = stored.get<double>();
        return std::isfinite(d) ? shortest_decimal(d) : std::string{};
    }
    if (stored.is_number()) return stored.dump();
    // Lists and objects are no text a setting can hold; writing them out could also recurse as
    // deep as a hostile file nests them.
    return std::nullopt;
}

bool as_boolean(const Json& stored) {
    if (stored.is_boolean()) return stored.get<bool>();
    if (stored.is_null()) return false;
    if (stored.is_number()) return stored.get<double>() != 0.0;
    if (stored.is_string()) return !stored.get_ref<const std::string&>().empty();
    if (stored.is_array()) return !stored.empty();
    return true;
}

}  // namespace

std::optional<SettingValue> convert_setting(const Json& stored, const SettingValue& type_of) {
    return std::visit(
        [&](const auto& def) -> std::optional<SettingValue> {
            using T = std::decay_t<decltype(def)>;
            if constexpr (std::is_same_v<T, long long>) {
                if (auto v = as_integer(stored)) return SettingValue(*v);
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, double>) {
                if (auto v = as_real(stored)) return SettingValue(*v);
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, bool>) {
                return SettingValue(as_boolean(stored));
            } else {
                if (auto v = as_text(stored)) return SettingValue(std::move(*v));
                return std::nullopt;
            }
        },
        type_of);
}

Json to_json(const SettingValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

Json to_json(const Settings& settings) {
    Json object = Json::object();
    for (const auto& [key, value] : settings.entries()) object[key] = to_json(value);
    return object;
}

// ----- The file -----

std::string settings_file_text(const Settings& settings) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : settings.entries()) {
        text += first ? "\n    " : ",\n    ";
        first = false;
        text += json_string_literal(key);
        text += ": ";
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, long long>) {
                    text += std::to_string(v);
                } else if constexpr (std::is_same_v<T, double>) {
                    text += json_real_literal(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    text += v ? "true" : "false";
                } else {
                    text += json_string_literal(v);
                }
            },
            value);
    }
    text += first ? "}" : "\n}";
    return text;
}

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
    settings.set(keys::kWorkflowFolder, *folder);
    // Written as it is: validating again would ask again should the picked folder be gone already.
    write_settings_file(settings, store);
}

}  // namespace

namespace {

// Every value checked and repaired, without asking for a missing folder.
Settings validated_values(const Json& mapping) {
    Settings result;
    for (const auto& [key, fallback] : factory_settings().entries()) {
        SettingValue value = fallback;
        if (mapping.is_object()) {
            if (const auto it = mapping.find(key); it != mapping.end()) {
                if (auto converted = convert_setting(*it, fallback);
                    converted && is_acceptable_setting(key, *converted)) {
                    value = std::move(*converted);
                }
            }
        }
        if (auto* text = std::get_if<std::string>(&value); text && key != keys::kWorkflowFolder) {
            *text = capitalise(*text);
        }
        result.set(key, std::move(value));
    }
    return result;
}

}  // namespace

Settings validate_settings(const Json& mapping, const SettingsStore& store) {
    Settings result = validated_values(mapping);
    if (result.text(keys::kWorkflowFolder).empty()) ask_for_workflow_folder(result, store);
    return result;
}

Settings read_option_settings(const std::filesystem::path& data_directory) {
    Json parsed = Json::object();
    try {
        if (const auto bytes = read_file_bytes(data_directory / std::string(kSettingsFileName)))
            parsed = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    } catch (const FileError&) {
        // Defaults: the selection window has reported the file already.
    }
    return validated_values(parsed.is_discarded() ? Json::object() : parsed);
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
