/*
 * Builds the run's built-in variable callbacks. The clipboard callback owns the shared SystemInfo,
 * keeping it alive as long as the sources, and answers nullopt when it is null.
 */
#include "threads/variable_sources.h"

#include "core/web_addresses.h"
#include "platform/api/net.h"

namespace pemiko {

VariableSources platform_variable_sources(std::shared_ptr<SystemInfo> system_info) {
    VariableSources sources;
    sources.internet_connected = [] { return check_internet_connection(web::kInternetCheckUrl, 0.2); };
    sources.clipboard = [info = std::move(system_info)]() -> std::optional<std::string> {
        if (!info) return std::nullopt;
        return info->clipboard_text();
    };
    return sources;
}

}  // namespace pemiko
