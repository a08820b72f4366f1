// Feeds arbitrary bytes to the anchor extraction of the update check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/api/net.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    for (const auto& target : pemiko::anchor_targets(html)) (void)target.size();
    return 0;
}
