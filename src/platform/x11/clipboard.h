#pragma once
// Reading the CLIPBOARD selection as UTF-8 text.

#include <optional>
#include <string>

namespace pemiko::x11 {

// Opens its own connection and window, so it is safe from any thread. Nothing when no one owns
// the clipboard, it holds no text, or the owner does not answer within `timeout_seconds`.
std::optional<std::string> read_clipboard_text(double timeout_seconds);

}  // namespace pemiko::x11
