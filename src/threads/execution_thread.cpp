#include "threads/execution_thread.h"

#include <iostream>

#include "core/key_names.h"
#include "platform/api/clock.h"

namespace pemiko {

namespace {

std::shared_ptr<Clock> real_clock_unless(std::shared_ptr<Clock> clock) {
    return clock ? std::move(clock) : std::make_shared<SteadyClock>();
}

}  // namespace

ExecutionThread::ExecutionThread(std::shared_ptr<InputSynth> synth, std::vector<std::string> lines_to_execute,
                                 ExecutionOptions options, VariableSources sources, PostFn post,
                                 std::shared_ptr<Clock> clock)
    : synth_(std::move(synth)),
      clock_(real_clock_unless(std::move(clock))),
      lines_(std::move(lines_to_execute)),
      post_(std::move(post)),
      interpreter_(*synth_, *clock_, options, std::move(sources), special_key_names_to_release()) {}

ExecutionThread::~ExecutionThread() {
    interpreter_.stop();
    clock_->cut_sleeps_short(true);
    join();
    clock_->cut_sleeps_short(false);
}

void ExecutionThread::start() {
    if (worker_.joinable() || finished_) return;  // one run per thread object
    // The clock may come from an earlier run that was stopped.
    if (!aborted_) clock_->cut_sleeps_short(false);
    worker_ = std::thread([this] { run(); });
}

void ExecutionThread::run() {
    std::optional<RunOutcome> outcome;
    try {
        outcome = interpreter_.run(lines_);
    } catch (const std::exception& e) {
        // A backend that fails (the display went away) ends the run; an exception escaping a
        // worker thread would end the whole program.
        interpreter_.stop();
        std::cerr << "The run stopped: " << e.what() << std::endl;
    }
    if (outcome) {
        bool delivered = false;
        try {
            delivered = post_ && post_(*outcome);
        } catch (...) {
            delivered = false;
        }
        if (!delivered) std::cout << kReceiverGoneMessage << std::endl;
    }
    finished_ = true;
}

void ExecutionThread::abort() {
    aborted_ = true;
    interpreter_.abort();
    clock_->cut_sleeps_short(true);
}

void ExecutionThread::join() {
    if (worker_.joinable()) worker_.join();
}

bool ExecutionThread::finished() const { return finished_; }

}  // namespace pemiko
