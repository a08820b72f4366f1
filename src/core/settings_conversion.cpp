/*
 * Converts values read from the settings JSON into the type of each setting's default, and writes
 * settings back out. convert_setting picks an as_ helper by the default's alternative; the helpers
 * accept JSON numbers, numeric strings and other kinds, and return nothing when the value cannot
 * become that type, while booleans never fail. to_json and settings_file_text both walk
 * setting_descriptors, so every setting appears in descriptor order.
 */
#include <charconv>
#include <climits>
#include <cmath>

#include "core/json_text.h"
#include "core/settings.h"
#include "core/text_util.h"

namespace pemiko {

// ----- Conversion of stored values -----

namespace {

using Json = nlohmann::ordered_json;

std::optional<long long> integer_from_text(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    // One leading sign is removed because from_chars into an unsigned type takes none; a second
    // sign then fails the digit check.
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    // Empty text, spaces or other characters are refused: "12a", " 12" and "-" give nothing.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // This also refuses the text of LLONG_MIN, whose magnitude is one above LLONG_MAX.
    if (magnitude > static_cast<unsigned long long>(LLONG_MAX))
        return std::nullopt;  // beyond every rule anyway
    const auto value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

std::optional<double> real_from_text(const std::string& text) {
    std::string_view number = text;
    // from_chars for doubles rejects a leading '+', so one is removed here; "++1" and "+-1" are
    // then refused.
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        if (number.starts_with('+') || number.starts_with('-')) return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Trailing characters fail the end check, so "1.5x" gives nothing, as does an empty text.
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
        // Truncated toward zero: 2.9 gives 2 and -2.9 gives -2.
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
        // Non-finite values become empty text; finite ones become the shortest_decimal form.
        return std::isfinite(d) ? shortest_decimal(d) : std::string{};
    }
    // Only integer numbers reach this point, and dump writes them as plain digits, so 42 becomes
    // "42".
    if (stored.is_number()) return stored.dump();
    // Lists and objects are no text a setting can hold; writing them out could also recurse as
    // deep as a hostile file nests them.
    return std::nullopt;
}

// Truthiness: a non-zero number, a non-empty string or list, and any object count as true, so the
// string "false" is true.
bool as_boolean(const Json& stored) {
    if (stored.is_boolean()) return stored.get<bool>();
    if (stored.is_null()) return false;
    if (stored.is_number()) return stored.get<double>() != 0.0;
    if (stored.is_string()) return !stored.get_ref<const std::string&>().empty();
    if (stored.is_array()) return !stored.empty();
    return true;
}

}  // namespace

// Only the alternative held by type_of matters; its value is not read.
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
    for (const auto& descriptor : setting_descriptors())
        object[std::string(descriptor.key)] = to_json(settings.value(descriptor.key));
    return object;
}

// ----- The file -----

std::string settings_file_text(const Settings& settings) {
    // Written by hand with four-space indentation and one key per line; with no descriptors the
    // text is "{}".
    std::string text = "{";
    bool first = true;
    for (const auto& descriptor : setting_descriptors()) {
        const std::string_view key = descriptor.key;
        const SettingValue value = settings.value(key);
        // Only later entries are preceded by a comma, so the last one has none.
        text += first ? "\n    " : ",\n    ";
        first = false;
        text += json_string_literal(key);
        text += ": ";
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, long long>) {
                    // Integers go out exactly as digits; doubles go through json_real_literal.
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

}  // namespace pemiko
