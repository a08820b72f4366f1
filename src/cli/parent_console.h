#pragma once

namespace pemiko::cli {

// The windowed program (pemiko.exe on Windows) has no console of its own: when it runs a
// subcommand, its output goes to the console it was started from. Elsewhere this does nothing.
void attach_parent_console();

}  // namespace pemiko::cli
