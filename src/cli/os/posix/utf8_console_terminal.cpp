#include "cli/utf8_console.h"

namespace pemiko::cli {

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

}  // namespace pemiko::cli
