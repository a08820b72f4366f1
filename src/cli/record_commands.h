#pragma once
// `pemiko-cli record` and `pemiko-cli compile`.

#include <string>
#include <vector>

namespace pemiko::cli {

int record_command(const std::vector<std::string>& args);
int compile_command(const std::vector<std::string>& args);

}  // namespace pemiko::cli
