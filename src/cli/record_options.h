#pragma once
// Options of `pemiko-cli record`.

#include <optional>
#include <string>
#include <vector>

#include "cli/argument_reader.h"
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

// Throws UsageError with a one-line message saying what to change.
RecordOptions parse_record_options(const std::vector<std::string>& args);

extern const char* const kRecordUsage;

}  // namespace pemiko::cli
