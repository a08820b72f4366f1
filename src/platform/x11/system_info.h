#pragma once
// Facts about the machine on X11/Linux.

#include <mutex>

#include "platform/api/system_info.h"
#include "platform/x11/display.h"

namespace pemiko::x11 {

class X11SystemInfo final : public SystemInfo {
public:
    X11SystemInfo();

    std::vector<DisplayRect> displays() override;
    std::uint64_t hardware_address() override;
    bool caps_lock_on() override;
    std::optional<std::string> clipboard_text() override;
    std::string os_name() override;

    // How long clipboard_text() waits for the clipboard's owner.
    static constexpr double kClipboardTimeout = 1.0;

private:
    DisplayPtr display_;
    std::mutex mutex_;
};

}  // namespace pemiko::x11
