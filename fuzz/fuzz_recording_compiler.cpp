// Any bytes, split at line breaks, are a recording: compiling must never fail, and compiling
// the same lines twice must give the same result without changing them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/recording_compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    const std::vector<std::string> before = lines;
    const auto first = pemiko::compile_recording(lines);
    if (lines != before) std::abort();
    if (pemiko::compile_recording(lines) != first) std::abort();
    return 0;
}
