#pragma once
// SHA-256 from the operating system's own crypto library (libcrypto on Linux, bcrypt.dll on
// Windows), so that no hand-written digest code has to be trusted.

#include <array>
#include <cstdint>
#include <string_view>

namespace pemiko {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view bytes);

}  // namespace pemiko
