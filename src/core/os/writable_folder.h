#pragma once

#include <filesystem>

namespace pemiko {

// Whether this process may create files in `folder`.
bool is_writable_folder(const std::filesystem::path& folder);

}  // namespace pemiko
