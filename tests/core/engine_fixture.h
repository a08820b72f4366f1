#pragma once
// A run of the interpreter on the trace backend in virtual time, with a clock that can call a
// hook once the run reaches a given time (to stop it in the middle of a line).

#include <functional>
#include <string>
#include <vector>

#include "core/interpreter.h"
#include "core/key_names.h"
#include "platform/api/clock.h"
#include "platform/api/input_policy.h"
#include "platform/trace/trace_input_synth.h"

namespace pemiko::testing {

class HookClock final : public Clock {
public:
    double now() const override { return now_; }
    void sleep(double seconds) override {
        if (seconds <= 0) return;
        sleeps.push_back(seconds);
        now_ += seconds;
        if (hook && now_ >= hook_at - 1e-9) {
            auto h = std::move(hook);
            hook = nullptr;
            h();
        }
    }
    // Called once, inside the first sleep that reaches `at`.
    void at(double time, std::function<void()> h) {
        hook_at = time;
        hook = std::move(h);
    }
    std::vector<double> sleeps;

private:
    double now_ = 0;
    double hook_at = 0;
    std::function<void()> hook;
};

// The input policy is the process's, as in the program: what a test switches, it switches back.
class InputPolicyRestorer {
public:
    ~InputPolicyRestorer() {
        InputPolicy::process().set_pause(pause_);
        InputPolicy::process().set_fail_safe(fail_safe_);
    }

private:
    double pause_ = InputPolicy::process().pause();
    bool fail_safe_ = InputPolicy::process().fail_safe();
};

struct EngineRun {
    InputPolicyRestorer policy_restorer;
    HookClock clock;
    TraceInputSynth synth{clock};
    std::vector<std::string> clipboard_values{"clip"};
    int clipboard_calls = 0;
    bool internet = true;
    int internet_calls = 0;
    ExecutionOptions options{0.1, 0.2, 0.02};
    std::optional<Interpreter> interpreter;

    Interpreter& make() {
        VariableSources sources;
        sources.internet_connected = [this] {
            ++internet_calls;
            return internet;
        };
        sources.clipboard = [this]() -> std::optional<std::string> {
            const auto i = std::min<std::size_t>(clipboard_calls++, clipboard_values.size() - 1);
            return clipboard_values[i];
        };
        interpreter.emplace(synth, clock, options, sources, special_key_names_to_release());
        return *interpreter;
    }

    std::optional<RunOutcome> run(std::vector<std::string> lines) {
        if (!interpreter) make();
        return interpreter->run(std::move(lines));
    }

    // The texts of the Type operations, in order.
    std::vector<std::string> typed() const {
        std::vector<std::string> out;
        for (const auto& e : synth.events())
            if (e.op == TraceEvent::Op::Type) out.push_back(e.text);
        return out;
    }
    std::string typed_text() const {
        std::string out;
        for (const auto& t : typed()) out += t;
        return out;
    }
};

}  // namespace pemiko::testing
