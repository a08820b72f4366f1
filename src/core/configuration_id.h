#pragma once
// The configuration ID: a coarse fingerprint of the display layout and the network hardware
// address that every saved workflow carries, and the desktop coordinate ranges.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/system_info.h"

namespace pemiko {

struct CoordinateRange {
    long long low = 0;
    long long high = 0;
    bool operator==(const CoordinateRange&) const = default;
};

struct SystemParameters {
    CoordinateRange x_range;  // smallest x, largest x + width
    CoordinateRange y_range;  // smallest y, largest y + height
    int configuration_id = 0;
    bool operator==(const SystemParameters&) const = default;
};

// All x values, then all y values, all widths, all heights (each in display order), then the
// hardware address, in decimal without separators.
std::string identity_text(const std::vector<DisplayRect>& displays, std::uint64_t hardware_address);

// The SHA-256 digest of `identity` read as one unsigned 256-bit integer, rounded to the nearest
// double, its natural logarithm divided by that of 1.01, cut toward zero: 0 to 17833.
int configuration_id_of(std::string_view identity);

// Displays in the platform's enumeration order and the 48-bit hardware address. Without any
// display both ranges are (0, 0); the ID is then taken from the address alone.
SystemParameters system_parameters_from(const std::vector<DisplayRect>& displays,
                                        std::uint64_t hardware_address);

// The same, computed afresh from the machine.
SystemParameters get_system_parameters(SystemInfo& system);

}  // namespace pemiko
