#pragma once
// The built-in variables of a real run: internet.conn asks the network, clipboard.value reads
// the system clipboard.

#include <memory>

#include "core/interpreter.h"
#include "platform/api/system_info.h"

namespace pemiko {

// `system_info` may be null (no display): the clipboard then reads as empty.
VariableSources platform_variable_sources(std::shared_ptr<SystemInfo> system_info);

}  // namespace pemiko
