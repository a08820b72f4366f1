/*
 * Defines the fifteen setting descriptors, each binding a file key to a Settings member pointer, a
 * validation rule, display options and a restart flag, and answers lookups by key from that list.
 * Settings reads and writes its fields by key by visiting the member-pointer variant, so the
 * field's own type decides the value's type; unknown keys throw std::out_of_range.
 */
#include "core/settings.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "core/text_util.h"
#include "core/utf8_path.h"

namespace pemiko {

namespace fs = std::filesystem;
namespace keys = setting_keys;

// ----- The descriptor list -----

namespace {

SettingRule integer_between(long long low, long long high) {
    return [low, high](const SettingValue& v) {
        // Only the integer alternative passes; a real such as 3.0 is refused.
        const auto* i = std::get_if<long long>(&v);
        return i && *i >= low && *i <= high;
    };
}

SettingRule one_of(std::vector<std::string> options) {
    return [options = std::move(options)](const SettingValue& v) {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) return false;
        // Case is ignored on both sides, so "click or CTRL" matches "Click or ctrl".
        const std::string wanted = to_lower(*s);
        for (const auto& option : options)
            if (to_lower(option) == wanted) return true;
        return false;
    };
}

bool positive_finite(const SettingValue& v) {
    const auto* d = std::get_if<double>(&v);
    // NaN, infinities, zero and negatives all fail.
    return d && std::isfinite(*d) && *d > 0;
}

bool any_boolean(const SettingValue& v) { return std::holds_alternative<bool>(v); }

// A folder, not just any path: workflow files are created inside it.
bool existing_folder(const SettingValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    std::error_code ec;
    // The error_code overload turns a failing filesystem check into false instead of an exception;
    // an empty text is refused before any lookup.
    return s && !s->empty() && fs::is_directory(path_from_utf8(*s), ec);
}

SettingDescriptor text_choice(std::string_view key, std::string Settings::*field,
                              std::vector<std::string> options, bool read_when_windows_open = false) {
    // The braced list is evaluated in order, so one_of copies the options before they are moved
    // into the descriptor.
    return {key, field, one_of(options), std::move(options), read_when_windows_open};
}

// The window offers the whole range as a list.
SettingDescriptor number_choice(std::string_view key, long long Settings::*field, long long low,
                                long long high) {
    std::vector<std::string> options;
    // Example: 2 to 4 lists "2", "3", "4"; every number choice is marked as needing a restart.
    for (long long n = low; n <= high; ++n) options.push_back(std::to_string(n));
    return {key, field, integer_between(low, high), std::move(options), true};
}

SettingDescriptor plain(std::string_view key, SettingField field, SettingRule rule,
                        bool read_when_windows_open = false) {
    return {key, field, std::move(rule), {}, read_when_windows_open};
}

}  // namespace

const std::vector<SettingDescriptor>& setting_descriptors() {
    using S = Settings;
    constexpr bool restart = true;
    // Built once, on the first call, so the pointers setting_descriptor hands out stay valid.
    static const std::vector<SettingDescriptor> descriptors{
        number_choice(keys::kNumberOfRecentWorkflowsDisplayed, &S::recent_workflows_shown, 0, 5),
        plain(keys::kWorkflowFolder, &S::workflow_folder, existing_folder, restart),
        text_choice(keys::kFreezeMethod, &S::freeze_method, {"None", "Click", "Ctrl", "Click or ctrl"}),
        number_choice(keys::kNumberOfHotkeys, &S::number_of_hotkeys, 2, 4),
        plain(keys::kLargeLinesNumber, &S::large_lines_number, integer_between(15, 200), restart),
        text_choice(keys::kNotifications, &S::notifications, {"Banners", "Windows"}, restart),
        text_choice(keys::kRecordPause, &S::record_pause,
                    {"No pauses", "All pauses over 0.5", "Pauses over"}),
        plain(keys::kRecordPauseOverDuration, &S::record_pause_over_duration, positive_finite),
        text_choice(keys::kRecordMethod, &S::record_method, {"Overwrite", "Append"}),
        plain(keys::kExecutePauseBetweenCommands, &S::execute_pause, positive_finite),
        plain(keys::kExecutePauseBetweenCommandsChecked, &S::execute_pause_checked, any_boolean),
        plain(keys::kExecuteMouseCommandDuration, &S::mouse_command_duration, positive_finite),
        plain(keys::kExecuteMouseCommandDurationChecked, &S::mouse_command_duration_checked, any_boolean),
        plain(keys::kIntervalBetweenTextCharacterOutputs, &S::text_character_interval, positive_finite),
        plain(keys::kIntervalBetweenTextCharacterOutputsChecked, &S::text_character_interval_checked,
              any_boolean),
    };
    return descriptors;
}

const SettingDescriptor* setting_descriptor(std::string_view key) {
    for (const auto& descriptor : setting_descriptors())
        if (descriptor.key == key) return &descriptor;
    return nullptr;
}

bool is_acceptable_setting(std::string_view key, const SettingValue& value) {
    const SettingDescriptor* descriptor = setting_descriptor(key);
    return descriptor && descriptor->rule(value);
}

const std::vector<std::string>& setting_possibilities(std::string_view key) {
    static const std::vector<std::string> none;
    const SettingDescriptor* descriptor = setting_descriptor(key);
    // The static empty list gives unknown keys a reference that outlives the call.
    return descriptor ? descriptor->options : none;
}

const Settings& factory_settings() {
    static const Settings defaults;
    return defaults;
}

// ----- Access by key -----

namespace {

const SettingField& field_of_key(std::string_view key) {
    if (const SettingDescriptor* descriptor = setting_descriptor(key)) return descriptor->field;
    throw std::out_of_range("No setting named \"" + std::string(key) + "\".");
}

template <typename T>
const T& typed_field(const Settings& settings, std::string_view key) {
    // std::get throws std::bad_variant_access when the key's field has another type.
    return settings.*std::get<T Settings::*>(field_of_key(key));
}

}  // namespace

SettingValue Settings::value(std::string_view key) const {
    return std::visit([this](auto field) { return SettingValue(this->*field); }, field_of_key(key));
}

void Settings::set(std::string_view key, const SettingValue& value) {
    std::visit(
        [&](auto field) {
            using T = std::decay_t<decltype(this->*field)>;
            // A value already of the field's type is stored as it is, with no rule checked.
            if (const T* same = std::get_if<T>(&value)) {
                this->*field = *same;
                return;
            }
            // Otherwise the value goes through its JSON form and convert_setting, with a default T
            // naming the type to reach; failure stores that field's factory default.
            const auto converted = convert_setting(to_json(value), SettingValue(T{}));
            this->*field = converted ? std::get<T>(*converted) : factory_settings().*field;
        },
        field_of_key(key));
}

// Each typed reader shares typed_field's errors for unknown keys and wrong types.
long long Settings::integer(std::string_view key) const { return typed_field<long long>(*this, key); }
const std::string& Settings::text(std::string_view key) const { return typed_field<std::string>(*this, key); }
double Settings::real(std::string_view key) const { return typed_field<double>(*this, key); }
bool Settings::boolean(std::string_view key) const { return typed_field<bool>(*this, key); }

}  // namespace pemiko
