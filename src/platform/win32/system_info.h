#pragma once
// Facts about the machine from User32, the IP helper and the clipboard.

#include <cstdint>
#include <vector>

#include "platform/api/system_info.h"

namespace pemiko::win32 {

// The 48-bit address read as an unsigned integer, first byte most significant.
std::uint64_t hardware_address_from_bytes(const unsigned char* bytes, unsigned length);

class Win32SystemInfo final : public SystemInfo {
public:
    std::vector<DisplayRect> displays() override;
    std::uint64_t hardware_address() override;
    bool caps_lock_on() override;
    std::optional<std::string> clipboard_text() override;
    std::string os_name() override;
};

}  // namespace pemiko::win32
