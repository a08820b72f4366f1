#include "cli/parent_console.h"

namespace pemiko::cli {

// A POSIX program always has the standard streams it was started with.
void attach_parent_console() {}

}  // namespace pemiko::cli
