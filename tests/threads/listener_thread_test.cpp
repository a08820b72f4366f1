/*
 * Tests ListenerThread by delivering key names as strings, such as "Key.ctrl_r" and "'a'", and
 * button presses from test threads through DrivenListener into the callbacks registered at
 * start(). Rig starts the thread and waits until it listens before any event is delivered, since
 * key() and button() deliver nothing until start() has stored callbacks and set running_. Outcomes
 * are posted as plain strings, so the countdown shows as text such as "Action in 3" and
 * "Completed!". The cases cover concurrent delivery, abort under load, listening without recording
 * and a missing key table.
 */
#include "threads/listener_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "core/recording_compiler.h"
#include "platform/api/clock.h"

namespace pemiko {
namespace {

// Stands in for the platform listener so that the test decides which thread delivers which
// event and when; keeps the contract that no callback runs once stop() has returned.
class DrivenListener : public GlobalListener {
public:
    void start(ListenerCallbacks callbacks) override {
        std::unique_lock lock(mutex_);
        callbacks_ = std::move(callbacks);
        running_ = true;
        ++starts;
    }
    // Taking the lock exclusively waits out any delivery in progress, so after stop() returns no
    // callback can start.
    void stop() override {
        std::unique_lock lock(mutex_);
        running_ = false;
        ++stops;
    }
    // Readers share the lock so both delivery threads run together; a false return tells the test
    // the event went nowhere.
    bool key(const std::string& k, bool pressed) {
        std::shared_lock lock(mutex_);
        if (!running_ || !callbacks_.on_key) return false;
        callbacks_.on_key(k, pressed);
        return true;
    }
    bool button(const std::string& b, bool pressed, int x, int y) {
        std::shared_lock lock(mutex_);
        if (!running_ || !callbacks_.on_button) return false;
        callbacks_.on_button(b, pressed, x, y);
        return true;
    }
    // Right Ctrl pressed and released three times, by its listener key name.
    void gesture() {
        for (int i = 0; i < 3; ++i) {
            key("Key.ctrl_r", true);
            key("Key.ctrl_r", false);
        }
    }
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};

private:
    std::shared_mutex mutex_;
    ListenerCallbacks callbacks_;
    bool running_ = false;
};

struct Owner : ListenerOwner {
    std::string window_name() const override { return std::string(kRecordDialogName); }
    PauseOption pause_option() const override { return PauseOption::NoPauses; }
    std::string pause_threshold_text() const override { return ""; }
};

// thread is the last member, so it goes first on destruction while the post callback's posted and
// posted_mutex remain.
struct Rig {
    Owner owner;
    SteadyClock clock;
    DrivenListener* listener = nullptr;
    std::mutex posted_mutex;
    std::vector<std::string> posted;
    std::unique_ptr<ListenerThread> thread;

    explicit Rig(ListenerThread::Options options) {
        auto l = std::make_unique<DrivenListener>();
        // The raw pointer stays valid as long as thread owns the listener.
        listener = l.get();
        // Messages may be posted from the delivering threads, so posted is guarded; the pointer is
        // always (7, 8) and the first check always false.
        ListenerServices services{&clock, [] { return false; },
                                  [] {
                                      return Point{7, 8};
                                  },
                                  [this](const std::string& m) {
                                      std::lock_guard lock(posted_mutex);
                                      posted.push_back(m);
                                      return true;
                                  }};
        // The key table is read from this directory with its trailing slash; a missing table makes
        // construction throw.
        thread = std::make_unique<ListenerThread>(owner, std::move(l), services, PEMIKO_SOURCE_DATA_DIR "/",
                                                  options);
        thread->start();
        // Without this wait the first gesture could arrive before start() set running_ and be
        // dropped.
        thread->wait_until_listening();
    }
};

TEST(ListenerThread, KeyAndMouseThreadsLoseNothingAndKeepTheirOrder) {
    Rig rig({.listen_to_key = true, .listen_to_mouse = true, .record = true});
    rig.listener->gesture();
    ASSERT_TRUE(rig.thread->in_action());
    constexpr int kEach = 3000;
    // 3000 events per thread; both orders must survive in the 6000 recorded lines, a and b
    // alternating and x rising by one.
    std::thread keys([&] {
        for (int i = 0; i < kEach; ++i) rig.listener->key(i % 2 ? "'b'" : "'a'", true);
    });
    std::thread mouse([&] {
        for (int i = 0; i < kEach; ++i) rig.listener->button("left", true, i, 0);
    });
    keys.join();
    mouse.join();
    const auto lines = rig.thread->recorded_lines();
    ASSERT_EQ(lines.size(), 2u * kEach);
    int next_key = 0, next_x = 0;
    for (const auto& line : lines) {
        // Prefix match at position 0 separates key lines from mouse lines.
        if (line.rfind("Key ", 0) == 0) {
            EXPECT_EQ(line, next_key++ % 2 ? "Key b press" : "Key a press");
        } else {
            EXPECT_EQ(line, "Left-mouse press at (" + std::to_string(next_x++) + ", 0)");
        }
    }
    EXPECT_EQ(next_key, kEach);
    EXPECT_EQ(next_x, kEach);
}

TEST(ListenerThread, AbortStopsListeningAndCompilesTheSameLinesEveryTime) {
    Rig rig({.listen_to_key = true, .listen_to_mouse = true, .record = true});
    rig.listener->gesture();
    std::atomic<bool> go{true};
    std::thread typist([&] {
        while (go.load()) {
            rig.listener->key("'x'", true);
            rig.listener->key("'x'", false);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Taken while keys still arrive; recorded_lines() read now and again 5 ms later must agree, so
    // abort returned only after recording ended.
    const auto first = rig.thread->abort();
    const auto lines_at_abort = rig.thread->recorded_lines();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    go = false;
    typist.join();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(rig.thread->recorded_lines(), lines_at_abort) << "a line arrived after abort returned";
    EXPECT_EQ(*first, compile_recording(lines_at_abort));
    // Repeating abort gives back the first result; stops stays 1, so stop() ran once.
    EXPECT_EQ(rig.thread->abort(), first);
    EXPECT_EQ(rig.listener->stops.load(), 1);
    // false because stop() cleared running_.
    EXPECT_FALSE(rig.listener->key("'y'", true));
}

TEST(ListenerThread, WithoutRecordingOnlyTheGestureRuns) {
    Rig rig({.listen_to_key = true, .listen_to_mouse = false, .record = false});
    // Mouse listening off leaves on_button unset, so the press is refused.
    EXPECT_FALSE(rig.listener->button("left", true, 1, 1)) << "mouse listening was not asked for";
    rig.listener->gesture();
    // Typed outside any action, so it is neither recorded nor posted.
    rig.listener->key("'a'", true);
    rig.listener->gesture();
    EXPECT_EQ(rig.posted, (std::vector<std::string>{"Action in 3", "Action in 3 2", "Action", "Stopping in 3",
                                                    "Stopping in 3 2", "Completed!"}));
    EXPECT_EQ(rig.thread->abort(), std::nullopt);
}

TEST(ListenerThread, MissingKeyTableFailsConstruction) {
    Owner owner;
    SteadyClock clock;
    ListenerServices services;
    services.clock = &clock;
    // Cleared beforehand so the directory is missing; the constructor must throw filesystem_error
    // after printing the table's file name.
    const auto empty_dir = std::filesystem::temp_directory_path() / "pemiko_listener_no_table/";
    std::filesystem::remove_all(empty_dir);
    testing::internal::CaptureStdout();
    EXPECT_THROW(ListenerThread(owner, std::make_unique<DrivenListener>(), services, empty_dir.string(), {}),
                 std::filesystem::filesystem_error);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ctrl_keys_ref.csv"), std::string::npos);
}

}  // namespace
}  // namespace pemiko
