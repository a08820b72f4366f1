// Interpreter figures: overhead per line on the trace backend with zero pauses, a loop of one
// million iterations, the accuracy of a real Wait 0.05, and how fast a stop takes effect.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "core/interpreter.h"
#include "core/key_names.h"
#include "platform/api/clock.h"
#include "platform/trace/trace_input_synth.h"
#include "threads/execution_thread.h"

namespace pemiko {
namespace {

const ExecutionOptions kZero{0, 0, 0};

// Runs `lines` on the trace backend in virtual time; the events are dropped as they come.
std::size_t run_virtual(const std::vector<std::string>& lines) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    std::size_t events = 0;
    synth.set_sink([&](const TraceEvent&) { ++events; });
    Interpreter interpreter(synth, clock, kZero, {}, special_key_names_to_release());
    benchmark::DoNotOptimize(interpreter.run(lines));
    return events;
}

void BM_LineOverhead(benchmark::State& state) {
    const std::vector<std::string> mix = {
        "Left-mouse click at (300, 531)",
        "Type:hi",
        "Wait 0",
        "Hotkey ctrl + s",
        "Key enter tap",
        "Mouse-move to (10, 20)",
        "Assign {{~v~}}=x",
        "# comment",
        "Double-click at (5, 5)",
        "Key a press",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.insert(lines.end(), mix.begin(), mix.end());
    for (auto _ : state) benchmark::DoNotOptimize(run_virtual(lines));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * lines.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LineOverhead)->Unit(benchmark::kMicrosecond);

void BM_MillionIterationLoop(benchmark::State& state) {
    const std::vector<std::string> body_assign = {"Loop multiple times 1000000 {", "Assign {{~i~}}=1", "}"};
    const std::vector<std::string> body_key = {"Loop multiple times 1000000 {", "Key a tap", "}"};
    const auto& lines = state.range(0) == 0 ? body_assign : body_key;
    for (auto _ : state) benchmark::DoNotOptimize(run_virtual(lines));
    state.SetLabel(state.range(0) == 0 ? "body: Assign" : "body: Key a tap");
}
BENCHMARK(BM_MillionIterationLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Real sleeps: twenty Wait 0.05 lines, each followed by a key tap whose time the trace records.
void BM_RealWaitAccuracy(benchmark::State& state) {
    std::vector<double> errors;
    for (auto _ : state) {
        SteadyClock clock;
        TraceInputSynth synth(clock);
        Interpreter interpreter(synth, clock, kZero, {}, special_key_names_to_release());
        std::vector<std::string> lines{"Key a tap"};
        for (int i = 0; i < 20; ++i) {
            lines.push_back("Wait 0.05");
            lines.push_back("Key a tap");
        }
        interpreter.run(lines);
        const auto events = synth.events();
        for (std::size_t i = 1; i < events.size(); ++i)
            errors.push_back(std::abs(events[i].t - events[i - 1].t - 0.05));
    }
    std::sort(errors.begin(), errors.end());
    state.counters["median_error_us"] = errors[errors.size() / 2] * 1e6;
    state.counters["max_error_us"] = errors.back() * 1e6;
}
BENCHMARK(BM_RealWaitAccuracy)->Iterations(3)->Unit(benchmark::kMillisecond);

// From the call of abort to the worker's last input operation and to the worker's end, with a
// run that types continuously (groups of two at 1 ms per character) or taps keys with no pause
// at all; and how long abort itself takes (its releases wait no facility pause).
void BM_AbortLatency(benchmark::State& state) {
    std::vector<double> latencies;
    std::vector<double> abort_calls;
    std::vector<double> worker_ends;
    for (auto _ : state) {
        auto clock = std::make_shared<SteadyClock>();
        auto synth = std::make_shared<TraceInputSynth>(*clock);
        const std::vector<std::string> lines =
            state.range(0) == 0 ? std::vector<std::string>{"Loop forever {", "Type:abcdefgh", "}"}
                                : std::vector<std::string>{"Loop forever {", "Key a tap", "}"};
        ExecutionThread thread(
            synth, lines, {0, 0, 0.001}, {}, [](RunOutcome) { return true; }, clock);
        thread.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        const double t0 = clock->now();
        double abort_returned = 0;
        std::thread aborter([&] {
            thread.abort();
            abort_returned = clock->now();
        });
        thread.join();
        worker_ends.push_back(clock->now() - t0);
        aborter.join();
        abort_calls.push_back(abort_returned - t0);
        double last = t0;
        for (const auto& e : synth->events())
            if (e.op == TraceEvent::Op::Type || e.op == TraceEvent::Op::KeyTap) last = std::max(last, e.t);
        latencies.push_back(last - t0);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["last_op_after_abort_us_median"] = latencies[latencies.size() / 2] * 1e6;
    state.counters["last_op_after_abort_us_max"] = latencies.back() * 1e6;
    std::sort(worker_ends.begin(), worker_ends.end());
    std::sort(abort_calls.begin(), abort_calls.end());
    state.counters["worker_end_after_abort_us_median"] = worker_ends[worker_ends.size() / 2] * 1e6;
    state.counters["abort_call_ms_median"] = abort_calls[abort_calls.size() / 2] * 1e3;
    state.SetLabel(state.range(0) == 0 ? "typing" : "key taps");
}
BENCHMARK(BM_AbortLatency)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemiko

BENCHMARK_MAIN();
