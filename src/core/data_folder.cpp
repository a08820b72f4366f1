#include "core/data_folder.h"

#include <filesystem>
#include <system_error>

#include "core/program_location.h"

namespace pemiko {

namespace fs = std::filesystem;

std::string resolve_data_directory() {
    std::error_code ec;
    if (fs::is_directory("data", ec)) return "data/";
    const auto beside = program_directory() / "data";
    if (!program_directory().empty() && fs::is_directory(beside, ec)) return beside.generic_string() + "/";
    return "data/";
}

}  // namespace pemiko
