#include <system_error>

#include "core/program_location.h"

namespace pemiko {

std::filesystem::path program_directory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);  // fails harmlessly where /proc is absent
    return ec ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace pemiko
