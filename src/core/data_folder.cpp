#include "core/data_folder.h"

#include <system_error>

#include "core/program_location.h"
#include "core/utf8_path.h"

namespace pemiko {

namespace fs = std::filesystem;

std::string resolve_data_directory() {
    std::error_code ec;
    if (fs::is_directory("data", ec)) return "data/";
    return data_directory_beside(program_directory());
}

std::string data_directory_beside(const fs::path& program_folder) {
    std::error_code ec;
    const auto beside = program_folder / "data";
    if (!program_folder.empty() && fs::is_directory(beside, ec)) return generic_utf8_from_path(beside) + "/";
    return "data/";
}

}  // namespace pemiko
