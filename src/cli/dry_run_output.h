#pragma once
// The JSON Lines of a dry run: one object per input operation with "t" (seconds since the run
// began, 3 decimals) and "op", and a last object with the result.

#include <string>

#include "platform/trace/trace_input_synth.h"

namespace pemiko::cli {

std::string dry_run_line(const TraceEvent& event, double run_start);
std::string dry_run_result_line(double t, const std::string& result, double run_start);

}  // namespace pemiko::cli
