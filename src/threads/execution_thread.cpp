#include "threads/execution_thread.h"

#include <atomic>
#include <iostream>

#include "core/key_names.h"
#include "platform/api/clock.h"

namespace pemiko {

struct ExecutionThread::State {
    std::shared_ptr<InputSynth> synth;
    std::shared_ptr<Clock> clock;
    std::vector<std::string> lines;
    PostFn post;
    Interpreter interpreter;
    std::atomic<bool> finished{false};

    State(std::shared_ptr<InputSynth> s, std::shared_ptr<Clock> c, std::vector<std::string> l,
          ExecutionOptions options, VariableSources sources, PostFn p)
        : synth(std::move(s)),
          clock(std::move(c)),
          lines(std::move(l)),
          post(std::move(p)),
          interpreter(*synth, *clock, options, std::move(sources), special_key_names_to_release()) {}
};

ExecutionThread::ExecutionThread(std::shared_ptr<InputSynth> synth, std::vector<std::string> lines_to_execute,
                                 ExecutionOptions options, VariableSources sources, PostFn post,
                                 std::shared_ptr<Clock> clock) {
    if (!clock) clock = std::make_shared<SteadyClock>();
    state_ = std::make_shared<State>(std::move(synth), std::move(clock), std::move(lines_to_execute), options,
                                     std::move(sources), std::move(post));
}

ExecutionThread::~ExecutionThread() {
    state_->interpreter.stop();
    if (worker_.joinable()) worker_.detach();
}

void ExecutionThread::start() {
    if (worker_.joinable() || state_->finished) return;  // one run per thread object
    worker_ = std::thread([state = state_] {
        std::optional<RunOutcome> outcome;
        try {
            outcome = state->interpreter.run(state->lines);
        } catch (const std::exception& e) {
            // A backend that fails (the display went away) ends the run; an exception escaping a
            // worker thread would end the whole program.
            state->interpreter.stop();
            std::cerr << "The run stopped: " << e.what() << std::endl;
        }
        if (outcome) {
            bool delivered = false;
            try {
                delivered = state->post && state->post(*outcome);
            } catch (...) {
                delivered = false;
            }
            if (!delivered) std::cout << kReceiverGoneMessage << std::endl;
        }
        state->finished = true;
    });
}

void ExecutionThread::abort() { state_->interpreter.abort(); }

void ExecutionThread::join() {
    if (worker_.joinable()) worker_.join();
}

bool ExecutionThread::finished() const { return state_->finished; }

}  // namespace pemiko
