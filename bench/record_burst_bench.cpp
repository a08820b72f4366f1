// A burst of 40 000 synthesised key taps recorded through the real X11 listener: every raw line
// must arrive, in order. Needs an X server with the RECORD extension (run under xvfb-run).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/listener_logic.h"
#include "platform/api/backend.h"
#include "platform/api/clock.h"
#include "threads/gesture_listener.h"

namespace {

using namespace pemiko;

// Answers the listener's pause questions with NoPauses and an empty threshold text. The order
// check below expects nothing but Key press and release lines.
struct NoPauses : ListenerOwner {
    PauseOption pause_option() const override { return PauseOption::NoPauses; }
    std::string pause_threshold_text() const override { return ""; }
};

void BM_RecordTapBurst(benchmark::State& state) {
    const int taps = static_cast<int>(state.range(0));
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (auto _ : state) {
        SteadyClock clock;
        std::unique_ptr<InputSynth> synth;
        std::unique_ptr<GlobalListener> global;
        // Either factory can throw, for instance without a suitable X server. The benchmark is
        // then marked as skipped with the message, and the process does not end on the exception.
        try {
            synth = make_input_synth(clock);
            global = make_global_listener();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        // With no pause and no fail-safe, the taps go out back to back, which is what makes this a
        // burst.
        synth->set_pause(0);
        synth->set_fail_safe(false);
        NoPauses owner;
        ListenerServices services;
        services.clock = &clock;
        GestureListener listener(owner, std::move(global), services, PEMIKO_SOURCE_DATA_DIR "/",
                                 {.listen_to_key = true,
                                  .listen_to_mouse = false,
                                  .recording = {.record = true, .record_pauses = true}});
        listener.start();
        listener.set_in_action(true);  // the burst is about delivery, not the gesture

        const auto start = std::chrono::steady_clock::now();
        // The taps cycle through the alphabet, so tap 26 is 'a' again.
        for (int i = 0; i < taps; ++i) synth->key_tap(std::string(1, letters[i % letters.size()]));
        // Each tap records one press line and one release line: 40 000 taps should give 80 000
        // lines.
        const size_t expected = 2 * static_cast<size_t>(taps);
        size_t seen = 0;
        auto last_progress = std::chrono::steady_clock::now();
        // Polls every 5 ms and keeps waiting while the count still grows. It gives up only after 5
        // s with no new line, so slow but steady delivery is not cut short.
        while (std::chrono::steady_clock::now() - last_progress < std::chrono::seconds(5)) {
            const size_t now = listener.recorded_lines().size();
            if (now >= expected) break;
            if (now != seen) {
                seen = now;
                last_progress = std::chrono::steady_clock::now();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Covers both sending and arrival, from the first tap to the moment the lines were
        // complete or the wait gave up.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The listener is stopped before the final read, so the list checked below can no longer
        // grow.
        listener.abort();

        const auto lines = listener.recorded_lines();
        size_t reordered = 0;
        // Line k belongs to tap k/2 and is a press when k is even and a release when k is odd. For
        // example, k = 53 is tap 26, which is 'a' released.
        for (size_t k = 0; k < lines.size() && k < expected; ++k) {
            const std::string want =
                std::string("Key ") + letters[(k / 2) % letters.size()] + (k % 2 ? " release" : " press");
            if (lines[k] != want) ++reordered;
        }
        // Only a shortfall counts as lost. Surplus lines are not compared one by one, but the size
        // check below still fails the run.
        const size_t lost = lines.size() < expected ? expected - lines.size() : 0;
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["lost"] = static_cast<double>(lost);
        state.counters["out_of_place"] = static_cast<double>(reordered);
        // For example, 40 000 taps in 2 s report 20 000 taps per second.
        state.counters["taps_per_s"] = taps / seconds;
        if (lost || reordered || lines.size() != expected)
            state.SkipWithError("lines were lost, added or reordered");
    }
}
// Wall-clock time, because the loop spends its waiting time asleep, which CPU time would not
// count.
BENCHMARK(BM_RecordTapBurst)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
