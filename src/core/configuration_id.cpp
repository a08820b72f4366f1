/*
 * Builds the configuration fingerprint. Display geometry and the hardware address are written as
 * decimal text and hashed with SHA-256; the 256-bit digest is rounded to a double and passed
 * through a base-1.01 logarithm. The desktop ranges are the union of all display rectangles.
 */
#include "core/configuration_id.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/sha256.h"

namespace pemiko {

std::string identity_text(const std::vector<DisplayRect>& displays, std::uint64_t hardware_address) {
    std::string text;
    // Each field runs over all displays before the next field starts, so the text is grouped by
    // field rather than by display, with no separators between numbers.
    for (const auto& d : displays) text += std::to_string(d.x);
    for (const auto& d : displays) text += std::to_string(d.y);
    for (const auto& d : displays) text += std::to_string(d.width);
    for (const auto& d : displays) text += std::to_string(d.height);
    text += std::to_string(hardware_address);
    return text;
}

namespace {

// A big-endian unsigned integer rounded to the nearest double, ties to even.
double nearest_double(const Sha256Digest& bytes) {
    constexpr int kBits = static_cast<int>(std::tuple_size_v<Sha256Digest>) * 8;
    const auto bit = [&](int index_from_top) {
        return (bytes[index_from_top / 8] >> (7 - index_from_top % 8)) & 1;
    };
    int top = 0;
    while (top < kBits && bit(top) == 0) ++top;
    if (top == kBits) return 0.0;
    const int width = kBits - top;  // significant bits
    std::uint64_t mantissa = 0;
    // A double holds only 53 significant bits; a wider value keeps its top 53 and is rounded on
    // the rest.
    const int taken = std::min(width, 53);
    for (int i = 0; i < taken; ++i) mantissa = (mantissa << 1) | static_cast<std::uint64_t>(bit(top + i));
    if (width > 53) {
        const int round_bit = bit(top + 53);
        bool sticky = false;
        for (int i = top + 54; i < kBits && !sticky; ++i) sticky = bit(i) != 0;
        // Round to nearest, ties to even: round up when the first dropped bit is 1 and either a
        // later dropped bit is 1 or the kept value is odd.
        if (round_bit && (sticky || (mantissa & 1))) ++mantissa;  // a carry to 2^53 stays exact
    }
    // Scales back by the number of dropped bits. Example: a 60-bit-wide value keeps 53 bits and is
    // multiplied by 2^7.
    return std::ldexp(static_cast<double>(mantissa), width - taken);
}

}  // namespace

int configuration_id_of(std::string_view identity) {
    const double value = nearest_double(sha256(identity));
    if (value < 1.0) return 0;  // log of 0 is undefined; a digest this small never occurs in practice
    // Example: a value of 2^255 gives 255 × ln 2 / ln 1.01 ≈ 17763.5, which truncates to 17763.
    return static_cast<int>(std::trunc(std::log(value) / std::log(1.01)));
}

SystemParameters system_parameters_from(const std::vector<DisplayRect>& displays,
                                        std::uint64_t hardware_address) {
    SystemParameters parameters;
    if (!displays.empty()) {
        // The ranges start from the first display, so min and max compare against a real rectangle
        // rather than (0, 0). The offset is widened to long long before the width is added.
        parameters.x_range = {displays.front().x,
                              static_cast<long long>(displays.front().x) + displays.front().width};
        parameters.y_range = {displays.front().y,
                              static_cast<long long>(displays.front().y) + displays.front().height};
        for (const auto& d : displays) {
            parameters.x_range.low = std::min<long long>(parameters.x_range.low, d.x);
            parameters.x_range.high =
                std::max<long long>(parameters.x_range.high, static_cast<long long>(d.x) + d.width);
            parameters.y_range.low = std::min<long long>(parameters.y_range.low, d.y);
            parameters.y_range.high =
                std::max<long long>(parameters.y_range.high, static_cast<long long>(d.y) + d.height);
        }
    }
    parameters.configuration_id = configuration_id_of(identity_text(displays, hardware_address));
    return parameters;
}

SystemParameters get_system_parameters(SystemInfo& system) {
    return system_parameters_from(system.displays(), system.hardware_address());
}

}  // namespace pemiko
