// Reading and writing a workflow file of 10 000 lines, through the real file system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/workflow_file.h"

using namespace pemiko;
namespace fs = std::filesystem;

namespace {

constexpr int kLines = 10000;

// Cycles through nine kinds: 10 000 lines are 1111 full cycles plus one extra line.
std::vector<std::string> sample_lines() {
    const std::vector<std::string> kinds = {
        "Left-mouse click at (284, 531)",
        "Type:This report is initiated by Tomas Brel.",
        "Wait 0.5",
        "Key Enter Tap",
        "Hotkey Ctrl + S",
        "Assign {{~Name~}}=Tomas Brel",
        "If {{~diameter~}} < ~10~ {",
        "}",
        "",
    };
    std::vector<std::string> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) lines.push_back(kinds[i % kinds.size()]);
    return lines;
}

// The process id in the name keeps benchmark processes that run at the same time from sharing a
// file.
fs::path bench_file() {
    return fs::temp_directory_path() / ("pemiko-bench-" + std::to_string(::getpid()) + ".txt");
}

void BM_ReadWorkflowFile(benchmark::State& state) {
    const auto path = bench_file();
    // Written once before the loop, so only reading and header splitting are timed.
    write_workflow_file(path, 17757, sample_lines());
    for (auto _ : state) {
        auto content = split_header(read_workflow_file(path));
        benchmark::DoNotOptimize(content);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    // Runs after the timed loop, so deleting the file never counts toward the result.
    fs::remove(path);
}
BENCHMARK(BM_ReadWorkflowFile)->Unit(benchmark::kMillisecond);

// Includes the flush to disk that makes every save crash-safe.
void BM_WriteWorkflowFile(benchmark::State& state) {
    const auto path = bench_file();
    const auto lines = sample_lines();
    // Each iteration overwrites the same file with the same 10 000 lines.
    for (auto _ : state) write_workflow_file(path, 17757, lines);
    state.SetItemsProcessed(state.iterations() * kLines);
    fs::remove(path);
}
BENCHMARK(BM_WriteWorkflowFile)->Unit(benchmark::kMillisecond);

void BM_SplitLinesInMemory(benchmark::State& state) {
    // The text is built once in memory, so this figure leaves the file system out and times
    // splitting alone.
    const std::string text = workflow_file_text(17757, sample_lines());
    for (auto _ : state) {
        auto lines = split_lines(text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SplitLinesInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
