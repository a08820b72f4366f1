#pragma once
// Runs one workflow on a worker thread of its own with the real clock and hands how it ended
// (completed, or stopped by the fail-safe) to a callback; a run stopped by `abort` hands over
// nothing. The callback returns false when its receiver no longer exists.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/interpreter.h"

namespace pemiko {

class Clock;

inline constexpr std::string_view kReceiverGoneMessage = "Runtime error code jNTcjnXT44";

class ExecutionThread {
public:
    using PostFn = std::function<bool(RunOutcome outcome)>;

    // `lines_to_execute` is the workflow as it stands now; later edits do not reach the run.
    // `clock` defaults to the real clock.
    ExecutionThread(std::shared_ptr<InputSynth> synth, std::vector<std::string> lines_to_execute,
                    ExecutionOptions options, VariableSources sources, PostFn post,
                    std::shared_ptr<Clock> clock = nullptr);
    // Stops the run without waiting for it: the worker ends after its current input operation,
    // posts nothing and keeps what it uses alive until then, so it never holds the process up.
    ~ExecutionThread();
    ExecutionThread(const ExecutionThread&) = delete;
    ExecutionThread& operator=(const ExecutionThread&) = delete;

    void start();
    // Stops the run and releases the held keys and the left button; any thread, any number of
    // times, also after the run has ended.
    void abort();
    // Waits for the worker to end.
    void join();
    bool finished() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace pemiko
