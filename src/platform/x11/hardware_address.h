#pragma once
// The network adapter's 48-bit hardware address, read from sysfs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pemiko::x11 {

// "0a:1b:2c:3d:4e:5f" as an integer; nothing when the text is not such an address.
std::optional<std::uint64_t> parse_hardware_address(std::string_view text);

// The address of the first adapter, in name order, that is not a loopback and has a non-zero
// address, from a folder laid out like /sys/class/net. 0 when there is none: a machine without
// a network adapter still gets a stable configuration ID.
std::uint64_t first_hardware_address(const std::string& class_net_folder = "/sys/class/net");

}  // namespace pemiko::x11
