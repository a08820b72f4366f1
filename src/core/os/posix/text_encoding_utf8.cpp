#include "core/text_encoding.h"

namespace pemiko {

// The system code page is UTF-8: bytes pass through as they are, valid or not.
std::string to_utf8_from_system(std::string_view bytes) { return std::string(bytes); }

std::string from_utf8_to_system(std::string_view utf8) { return std::string(utf8); }

bool representable_in_system(std::string_view) { return true; }

}  // namespace pemiko
