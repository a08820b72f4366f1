#include <io.h>

#include "core/os/writable_folder.h"

namespace pemiko {

// Windows knows only the read-only attribute here; the folder's access list shows at the first write.
bool is_writable_folder(const std::filesystem::path& folder) { return ::_waccess(folder.c_str(), 2) == 0; }

}  // namespace pemiko
