#pragma once

#include <filesystem>

namespace pemiko {

// The folder of the running program; empty when the system cannot tell.
std::filesystem::path program_directory();

}  // namespace pemiko
