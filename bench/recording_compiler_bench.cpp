// Compiling a long recording: 100 000 raw lines of typing, clicks, hotkeys, drags and pauses.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/recording_compiler.h"

namespace {

// Repeats a block of 31 raw lines until there are at least `count` lines. For 100 000 lines that
// takes 3226 blocks.
std::vector<std::string> long_recording(size_t count) {
    std::vector<std::string> raw;
    raw.reserve(count + 16);
    int i = 0;
    while (raw.size() < count) {
        // Block i clicks at (100 + i % 700, 50 + i % 400), so block 3 uses (103, 53).
        const std::string point =
            "(" + std::to_string(100 + i % 700) + ", " + std::to_string(50 + i % 400) + ")";
        for (const char* k : {"h", "e", "l", "l", "o", "space", "w"}) {
            raw.push_back(std::string("Key ") + k + " press");
            raw.push_back(std::string("Key ") + k + " release");
        }
        // Shift held around an 'a' tap, then Ctrl held around an 's' tap, with positions on the
        // Ctrl lines.
        raw.insert(raw.end(), {"Key shift press", "Key a press", "Key a release", "Key shift release"});
        raw.insert(raw.end(), {"Key ctrl_l press at " + point, "Key s press", "Key s release",
                               "Key ctrl_l release at " + point});
        // Two press and release pairs of the left button at the same point, followed by a wait and
        // a press and release at different points.
        raw.insert(raw.end(), {"Left-mouse press at " + point, "Left-mouse release at " + point,
                               "Left-mouse press at " + point, "Left-mouse release at " + point});
        raw.insert(raw.end(),
                   {"Wait 1.25", "Left-mouse press at (10, 10)", "Left-mouse release at (600, 300)"});
        raw.insert(raw.end(), {"Key ctrl_l press at " + point, "Key ctrl_l release at " + point});
        ++i;
    }
    // The last block overshoots: 3226 blocks make 100 006 lines, cut back here to exactly 100 000.
    raw.resize(count);
    return raw;
}

void BM_CompileRecording(benchmark::State& state) {
    const auto raw = long_recording(static_cast<size_t>(state.range(0)));
    size_t produced = 0;
    for (auto _ : state) {
        // Only the compile call runs inside the timed loop. `produced` keeps the size of the last
        // result for the counter.
        auto lines = pemiko::compile_recording(raw);
        produced = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["raw_lines"] = static_cast<double>(raw.size());
    state.counters["compiled_lines"] = static_cast<double>(produced);
    // One item is one raw line fed to the compiler.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CompileRecording)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
