#pragma once
// Runs one workflow on a worker thread of its own with the real clock and hands how it ended
// (completed, or stopped by the fail-safe) to a callback; a run stopped by `abort` hands over
// nothing. The callback returns false when its receiver no longer exists.

#include <atomic>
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
    // Stops the run and waits for the worker, which gets through its current input operation
    // without the sleeps in it (glide, interval, pause) and posts nothing.
    ~ExecutionThread();
    ExecutionThread(const ExecutionThread&) = delete;
    ExecutionThread& operator=(const ExecutionThread&) = delete;

    void start();
    // Stops the run as the destructor does and releases the held keys and the left button; any
    // thread, any number of times, also after the run has ended.
    void abort();
    // Waits for the worker to end.
    void join();
    bool finished() const;

private:
    void run();

    const std::shared_ptr<InputSynth> synth_;
    const std::shared_ptr<Clock> clock_;
    const std::vector<std::string> lines_;
    const PostFn post_;
    Interpreter interpreter_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> aborted_{false};
    std::thread worker_;
};

}  // namespace pemiko
