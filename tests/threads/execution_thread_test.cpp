/*
 * Runs ExecutionThread end to end against a TraceInputSynth that records each input event, then
 * checks what the run typed, which keys it released and which outcome it posted. Fixture wires the
 * thread to that synth, a steady clock and a Receiver whose post function stores outcomes under a
 * mutex and wakes waiters. The cases cover a normal finish, the fail-safe, abort before, during
 * and after a run, a receiver that refuses messages, destruction mid-run and a backend whose every
 * input call throws.
 */
#include "threads/execution_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/key_names.h"
#include "platform/api/clock.h"
#include "platform/trace/trace_input_synth.h"

namespace pemiko {
namespace {

using namespace std::chrono_literals;

// Collects what the thread posts.
struct Receiver {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<RunOutcome> messages;
    // When false, post answers false, as if the receiver were gone.
    bool alive = true;

    // The lambda captures this, so the Receiver must outlive the thread; each test creates its
    // thread after its Receiver or Fixture, so the thread is destroyed first.
    ExecutionThread::PostFn post() {
        return [this](RunOutcome m) {
            std::lock_guard lock(mutex);
            if (!alive) return false;
            messages.push_back(m);
            cv.notify_all();
            return true;
        };
    }
    // The predicate guards against spurious wakeups; false means no message came within the limit.
    bool wait_for_message(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, limit, [&] { return !messages.empty(); });
    }
};

struct Fixture {
    std::shared_ptr<SteadyClock> clock = std::make_shared<SteadyClock>();
    std::shared_ptr<TraceInputSynth> synth = std::make_shared<TraceInputSynth>(*clock);
    Receiver receiver;
    // Zero for every option; the cases below use the first as the pause after each line and the
    // third as the time per typed character.
    ExecutionOptions fast{0, 0, 0};

    // lines is taken by value, so the thread holds its own copy; the later push_back in
    // PostsCompletedOnceAfterTheLastLine relies on this.
    std::unique_ptr<ExecutionThread> make(std::vector<std::string> lines, ExecutionOptions options) {
        return std::make_unique<ExecutionThread>(synth, std::move(lines), options, VariableSources{},
                                                 receiver.post(), clock);
    }
    // Joins the text of Type events in order; key and mouse events add nothing, so "Key enter tap"
    // leaves "hello" unchanged.
    std::string typed() const {
        std::string out;
        for (const auto& e : synth->events())
            if (e.op == TraceEvent::Op::Type) out += e.text;
        return out;
    }
};

// Waits up to five seconds until the run has typed `text`.
bool wait_for_typing(const Fixture& f, const std::string& text) {
    // typed() is rebuilt from the trace on each 10 ms round while the run adds events from its own
    // thread.
    for (int i = 0; i < 500 && f.typed() != text; ++i) std::this_thread::sleep_for(10ms);
    return f.typed() == text;
}

TEST(ExecutionThread, PostsCompletedOnceAfterTheLastLine) {
    Fixture f;
    std::vector<std::string> lines = {"Type:hello", "Key enter tap"};
    auto thread = f.make(lines, f.fast);
    lines.push_back("Type:later edits do not reach the run");
    thread->start();
    ASSERT_TRUE(f.receiver.wait_for_message(5s));
    thread->join();
    EXPECT_TRUE(thread->finished());
    EXPECT_EQ(f.receiver.messages, (std::vector<RunOutcome>{RunOutcome::Completed}));
    EXPECT_EQ(f.typed(), "hello");
}

TEST(ExecutionThread, PostsFailsafeTriggered) {
    Fixture f;
    // A pointer at (0, 0) ends the run with FailSafe before its one Type line sends anything.
    f.synth->set_pointer_position({0, 0});
    auto thread = f.make({"Type:x"}, f.fast);
    thread->start();
    thread->join();
    EXPECT_EQ(f.receiver.messages, (std::vector<RunOutcome>{RunOutcome::FailSafe}));
    EXPECT_EQ(f.typed(), "");
}

TEST(ExecutionThread, AbortFromAnotherThreadStopsTypingAndPostsNothing) {
    Fixture f;
    // 200 characters at 10 ms each would take two seconds.
    auto thread = f.make({"Key shift press", "Type:" + std::string(200, 'a'), "Type:never"}, {0, 0, 0.01});
    const auto started = std::chrono::steady_clock::now();
    thread->start();
    // At 10 ms per character, 700 ms types roughly 70 of the 200 characters, inside the 1 to 99
    // window checked below; under 1500 ms in total shows abort did not wait out the remaining 1.3
    // s.
    std::this_thread::sleep_for(700ms);
    thread->abort();
    thread->join();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, 1500ms);
    EXPECT_TRUE(f.receiver.messages.empty());
    const auto typed = f.typed();
    EXPECT_GT(typed.size(), 0u);
    EXPECT_LT(typed.size(), 100u);
    EXPECT_TRUE(f.synth->held_keys().empty()) << "shift was released";
    // The releases: every special key in table order, then the left button.
    const auto events = f.synth->events();
    // Every KeyUp in the trace must come from the abort's release, one per name in
    // special_key_names_to_release() and in that order, with no separate release of the held
    // shift.
    const auto special = special_key_names_to_release();
    std::vector<std::string> released;
    for (const auto& e : events)
        if (e.op == TraceEvent::Op::KeyUp) released.push_back(e.key);
    EXPECT_EQ(released, special);
    std::size_t after_release = 0;
    // Counts events after the last MouseUp, the left-button release that ends the sequence; more
    // would mean typing went on after it.
    for (auto it = events.rbegin(); it != events.rend() && it->op != TraceEvent::Op::MouseUp; ++it)
        ++after_release;
    EXPECT_LE(after_release, 1u) << "at most the group under way went out after the releases";
}

TEST(ExecutionThread, AbortIsSafeBeforeStartAndAfterTheEnd) {
    Fixture f;
    auto thread = f.make({"Type:x"}, f.fast);
    // Abort before start: start() must then type nothing and post nothing, and the abort after
    // join must simply return.
    thread->abort();
    thread->start();
    thread->join();
    EXPECT_TRUE(f.receiver.messages.empty()) << "a run aborted before it began posts nothing";
    EXPECT_EQ(f.typed(), "");
    thread->abort();
}

TEST(ExecutionThread, AGoneReceiverMakesTheThreadWriteTheRuntimeError) {
    Fixture f;
    // post now answers false, so the thread cannot deliver its outcome and prints the fixed
    // message to stdout instead.
    f.receiver.alive = false;
    auto thread = f.make({"Wait 0.01"}, f.fast);
    ::testing::internal::CaptureStdout();
    thread->start();
    thread->join();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Runtime error code jNTcjnXT44\n");
}

TEST(ExecutionThread, DestroyingARunningThreadEndsTheRunWithinItsCurrentOperation) {
    Fixture f;
    // Each line is followed by a pause of a minute.
    auto thread = f.make({"Loop forever {", "Type:a", "}"}, {60, 0, 0});
    thread->start();
    ASSERT_TRUE(wait_for_typing(f, "a"));
    const auto before = std::chrono::steady_clock::now();
    // Destroys the thread during the minute-long pause after Type:a; returning within 2 s shows
    // destruction cuts that pause short.
    thread.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s) << "the pause under way was slept to its end";
    // Only the fixture still holds synth, so no worker kept its shared_ptr past the destructor.
    EXPECT_EQ(f.synth.use_count(), 1) << "a worker outlived its thread object";
    EXPECT_EQ(f.typed(), "a");
    EXPECT_TRUE(f.receiver.messages.empty());
}

// A backend whose display went away: every operation fails.
class LostDisplaySynth final : public InputSynth {
public:
    // Each input operation throws through fail(); the queries give fixed answers, with the pointer
    // at (1, 1) rather than the (0, 0) used in the fail-safe case.
    void move_to(Point, double) override { fail(); }
    void click(Point, double, MouseButton, int) override { fail(); }
    void mouse_down(Point, double, MouseButton) override { fail(); }
    void mouse_up(MouseButton) override { fail(); }
    bool key_tap(std::string_view) override { fail(); }
    bool key_down(std::string_view) override { fail(); }
    bool key_up(std::string_view) override { fail(); }
    bool hotkey(const std::vector<std::string>&) override { fail(); }
    void release_now(const std::vector<std::string>&, const std::vector<MouseButton>&) override { fail(); }
    void type_text(std::string_view, double, const std::function<bool()>&) override { fail(); }
    Size screen_size() override { return {800, 600}; }
    Point pointer_position() override { return {1, 1}; }
    void set_pause(double) override {}
    double pause() const override { return 0; }
    void set_fail_safe(bool) override {}
    bool fail_safe() const override { return true; }
    bool knows_key(std::string_view) const override { return true; }

private:
    // [[noreturn]] lets the bool overrides end in this call without a return statement.
    [[noreturn]] static void fail() { throw std::runtime_error("the display connection was lost"); }
};

TEST(ExecutionThread, AFailingBackendEndsTheRunWithoutEndingTheProgram) {
    Receiver receiver;
    // The first Type line throws inside the worker; the run must report it on stderr, count as
    // finished and post nothing, while the test program keeps running.
    ExecutionThread thread(std::make_shared<LostDisplaySynth>(), {"Type:x", "Type:y"}, {0, 0, 0}, {},
                           receiver.post(), std::make_shared<SteadyClock>());
    ::testing::internal::CaptureStderr();
    thread.start();
    thread.join();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "The run stopped: the display connection was lost\n");
    EXPECT_TRUE(thread.finished());
    EXPECT_TRUE(receiver.messages.empty());
}

}  // namespace
}  // namespace pemiko
