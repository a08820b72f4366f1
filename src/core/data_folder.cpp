#include "core/data_folder.h"

#include <filesystem>
#include <system_error>

namespace pemiko {

namespace fs = std::filesystem;

static fs::path program_directory() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);  // fails harmlessly where /proc is absent
    return ec ? fs::path{} : exe.parent_path();
}

std::string resolve_data_directory() {
    std::error_code ec;
    if (fs::is_directory("data", ec)) return "data/";
    const auto beside = program_directory() / "data";
    if (!program_directory().empty() && fs::is_directory(beside, ec)) return beside.generic_string() + "/";
    return "data/";
}

}  // namespace pemiko
