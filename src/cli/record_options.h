#pragma once
// Options of `pemiko-cli record`.

#include <optional>
#include <string>
#include <vector>

#include "core/listener_logic.h"

namespace pemiko::cli {

struct RecordOptions {
    PauseOption pauses = PauseOption::PausesOver;
    std::string pause_threshold = "5.0";  // the factory threshold of the record dialog
    std::optional<std::string> out;
    bool append = false;
    bool once = false;
    bool help = false;
};

struct ParsedRecordOptions {
    RecordOptions options;
    std::string error;  // empty when the arguments were understood
};

ParsedRecordOptions parse_record_options(const std::vector<std::string>& args);

extern const char* const kRecordUsage;

}  // namespace pemiko::cli
