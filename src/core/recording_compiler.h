#pragma once
// Turns the raw event lines a recording collected ("Key a press", "Left-mouse release at (1, 2)",
// "Wait 2.5", ...) into workflow lines: clicks, drags, double and triple clicks, typed text, key
// taps, hotkeys, hover markers and pauses. A pure function: the input is never changed, the
// same input always gives the same output, and no input makes it fail.

#include <string>
#include <vector>

namespace pemiko {

std::vector<std::string> compile_recording(const std::vector<std::string>& raw_lines);

}  // namespace pemiko
