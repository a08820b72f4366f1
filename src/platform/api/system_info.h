#pragma once
// Facts about the machine that the workflow model and the listener need.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pemiko {

struct DisplayRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const DisplayRect&) const = default;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Every display in the platform's enumeration order.
    virtual std::vector<DisplayRect> displays() = 0;
    // The 48-bit hardware address of the network adapter; 0 when none can be read.
    virtual std::uint64_t hardware_address() = 0;
    virtual bool caps_lock_on() = 0;
    // The clipboard's text as UTF-8; nothing when it holds no text or cannot be read in time.
    virtual std::optional<std::string> clipboard_text() = 0;
    // "Windows", "Linux", ...
    virtual std::string os_name() = 0;
};

}  // namespace pemiko
