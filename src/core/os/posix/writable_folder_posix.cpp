/*
 * Asks access() for write permission on the folder, using the process's real user and group IDs.
 */
#include <unistd.h>

#include "core/os/writable_folder.h"

namespace pemiko {

bool is_writable_folder(const std::filesystem::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

}  // namespace pemiko
