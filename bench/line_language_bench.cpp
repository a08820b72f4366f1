// Cost of reading workflow lines: both readers over a mix of every line kind. The per-line cost
// is the reported time divided by the number of lines (the "per_line" counter shows it directly).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/line_language.h"

namespace {

// Built once, on the first call, so that building it is never timed. Besides the known kinds it
// holds an empty line and a line no reader knows, so the paths for lines that match nothing are
// timed too. There are 19 lines in all.
const std::vector<std::string>& mixed_lines() {
    static const std::vector<std::string> lines = {
        "Left-mouse click at (284, 531)",
        "Right-mouse press at (-100, 20)",
        "Type:This report is initiated by {{~Name~}}.``nl``Regards",
        "Wait 0.5",
        "Key Enter Tap",
        "key page up tap",
        "Hotkey Ctrl + Shift + Left",
        "Mouse-move to (1200, 800)",
        "Double-click at (10, 10)",
        "Triple-click at (7,-3)",
        "#A comment about the next step",
        "Assign {{~Name~}}=Tomas Brel",
        "If {{~diameter~}} >= ~10~ {",
        "Loop multiple times 5 {",
        "Loop for each element in list [1`'`2`'`3`'`4`'`5] {",
        "Loop for each row in table [Name`'`ID`'`Country`'''`Tomas Brel`'`1111`'`UK`'''`Lena "
        "Voss`'`2222`'`US] {",
        "}",
        "",
        "something the readers do not know",
    };
    return lines;
}

// Each benchmark iteration reads every mixed line once with `read`. DoNotOptimize keeps each
// result alive, so the compiler cannot drop a call whose value is unused.
template <typename Read>
void read_all(benchmark::State& state, Read read) {
    const auto& lines = mixed_lines();
    for (auto _ : state)
        for (const auto& line : lines) benchmark::DoNotOptimize(read(line));
    // Lines read over the whole run: iterations times 19, so 1000 iterations count as 19 000
    // items.
    const auto count = static_cast<double>(state.iterations() * lines.size());
    state.SetItemsProcessed(static_cast<int64_t>(count));
    // kIsRate divides the count by the elapsed seconds, and kInvert turns that rate into seconds
    // per line. For example, 19 000 lines in 0.019 s is a rate of 1 000 000 per second, shown as 1
    // µs per line.
    state.counters["per_line"] =
        benchmark::Counter(count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EngineKindOf(benchmark::State& state) {
    read_all(state, [](const std::string& l) { return pemiko::engine_kind_of(l); });
}
void BM_EngineRead(benchmark::State& state) {
    read_all(state, [](const std::string& l) { return pemiko::engine_read(l); });
}
void BM_EditorKindOf(benchmark::State& state) {
    read_all(state, [](const std::string& l) { return pemiko::editor_kind_of(l); });
}
void BM_EditorRead(benchmark::State& state) {
    read_all(state, [](const std::string& l) { return pemiko::editor_read(l); });
}
// Adds parts of all five results into one integer, so every parsing call has to run; the sum
// itself means nothing.
void BM_ParsingFunctions(benchmark::State& state) {
    read_all(state, [](const std::string& l) {
        return pemiko::coords_of(l).x + static_cast<long long>(pemiko::float_in(l)) +
               static_cast<long long>(pemiko::variable_names_in(l).size()) +
               static_cast<long long>(
                   pemiko::conditional_operation_in(l, pemiko::conditional_operations()).size()) +
               static_cast<long long>(pemiko::conditional_comparison_in(l).size());
    });
}

// No iteration counts are fixed here, so the library picks how many iterations each reader gets.
BENCHMARK(BM_EngineKindOf);
BENCHMARK(BM_EngineRead);
BENCHMARK(BM_EditorKindOf);
BENCHMARK(BM_EditorRead);
BENCHMARK(BM_ParsingFunctions);

}  // namespace

BENCHMARK_MAIN();
