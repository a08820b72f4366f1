/*
 * Tests GestureListener by having test threads call DrivenListener's key and button methods, which
 * run the callbacks the listener registered through start(). Rig builds a listener over a steady
 * clock, a fixed pointer position and a post function that collects Gesture values, then starts
 * it. Three taps of right Ctrl form the gesture: the first starts the action, during which
 * recording turns events into lines, and the second stops it. The cases cover two delivering
 * threads at once, abort under load, listening without recording and a data directory lacking the
 * key table.
 */
#include "threads/gesture_listener.h"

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
    // The exclusive lock waits for any key() or button() call holding the shared lock to finish,
    // which is how no callback runs after stop() returns.
    void stop() override {
        std::unique_lock lock(mutex_);
        running_ = false;
        ++stops;
    }
    // The shared lock lets key and mouse threads deliver at once; false means nothing was
    // delivered, because the listener is not started, is stopped, or registered no on_key.
    bool key(const ListenedKey& k, bool pressed) {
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
    // Three press-and-release pairs of right Ctrl, the gesture that starts or stops the action.
    void gesture() {
        for (int i = 0; i < 3; ++i) {
            key(ListenedKey::of(NamedKey::CtrlR), true);
            key(ListenedKey::of(NamedKey::CtrlR), false);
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
    PauseOption pause_option() const override { return PauseOption::NoPauses; }
    std::string pause_threshold_text() const override { return ""; }
};

// listening is declared last, so it is destroyed first, while posted and its mutex, used by the
// post callback, still exist.
struct Rig {
    Owner owner;
    SteadyClock clock;
    DrivenListener* listener = nullptr;
    std::mutex posted_mutex;
    std::vector<Gesture> posted;
    std::unique_ptr<GestureListener> listening;

    explicit Rig(GestureListener::Options options) {
        auto l = std::make_unique<DrivenListener>();
        // Kept before ownership moves into GestureListener; valid while listening lives.
        listener = l.get();
        // The post callback runs on whichever thread delivers the event, hence the mutex; the
        // pointer query always answers (7, 8) and the first check always false.
        ListenerServices services{&clock, [] { return false; },
                                  [] {
                                      return Point{7, 8};
                                  },
                                  [this](Gesture g) {
                                      std::lock_guard lock(posted_mutex);
                                      posted.push_back(g);
                                      return true;
                                  }};
        listening = std::make_unique<GestureListener>(owner, std::move(l), services,
                                                      PEMIKO_SOURCE_DATA_DIR "/", options);
        listening->start();
    }
};

TEST(GestureListener, KeyAndMouseThreadsLoseNothingAndKeepTheirOrder) {
    Rig rig({.listen_to_key = true, .listen_to_mouse = true, .recording = {.record = true}});
    rig.listener->gesture();
    ASSERT_TRUE(rig.listening->in_action());
    constexpr int kEach = 3000;
    // Each thread delivers 3000 events; the 6000 lines checked below must keep each thread's own
    // order, keys alternating a and b and button x counting up, however the two interleave.
    std::thread keys([&] {
        for (int i = 0; i < kEach; ++i)
            rig.listener->key(i % 2 ? ListenedKey::of(U'b') : ListenedKey::of(U'a'), true);
    });
    std::thread mouse([&] {
        for (int i = 0; i < kEach; ++i) rig.listener->button("left", true, i, 0);
    });
    keys.join();
    mouse.join();
    const auto lines = rig.listening->recorded_lines();
    ASSERT_EQ(lines.size(), 2u * kEach);
    int next_key = 0, next_x = 0;
    for (const auto& line : lines) {
        // True only when the line starts with "Key ".
        if (line.rfind("Key ", 0) == 0) {
            EXPECT_EQ(line, next_key++ % 2 ? "Key b press" : "Key a press");
        } else {
            EXPECT_EQ(line, "Left-mouse press at (" + std::to_string(next_x++) + ", 0)");
        }
    }
    EXPECT_EQ(next_key, kEach);
    EXPECT_EQ(next_x, kEach);
}

TEST(GestureListener, AbortStopsListeningAndCompilesTheSameLinesEveryTime) {
    Rig rig({.listen_to_key = true, .listen_to_mouse = true, .recording = {.record = true}});
    rig.listener->gesture();
    std::atomic<bool> go{true};
    std::thread typist([&] {
        while (go.load()) {
            rig.listener->key(ListenedKey::of(U'x'), true);
            rig.listener->key(ListenedKey::of(U'x'), false);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Abort while the typist still delivers; the snapshot taken right after, compared again 5 ms
    // later, shows no line was added once abort returned.
    const auto first = rig.listening->abort();
    const auto lines_at_abort = rig.listening->recorded_lines();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    go = false;
    typist.join();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(rig.listening->recorded_lines(), lines_at_abort) << "a line arrived after abort returned";
    EXPECT_EQ(*first, compile_recording(lines_at_abort));
    // A second abort returns the same compiled result and does not call stop() again.
    EXPECT_EQ(rig.listening->abort(), first);
    EXPECT_EQ(rig.listener->stops.load(), 1);
    EXPECT_FALSE(rig.listener->key(ListenedKey::of(U'y'), true));
}

TEST(GestureListener, WithoutRecordingOnlyTheGestureRuns) {
    Rig rig({.listen_to_key = true, .listen_to_mouse = false, .recording = {}});
    // With mouse listening off no on_button is registered, so nothing is delivered.
    EXPECT_FALSE(rig.listener->button("left", true, 1, 1)) << "mouse listening was not asked for";
    rig.listener->gesture();
    // This key between the two gestures is not recorded; only the six countdown gestures are
    // posted.
    rig.listener->key(ListenedKey::of(U'a'), true);
    rig.listener->gesture();
    EXPECT_EQ(rig.posted, (std::vector<Gesture>{Gesture::StartIn3, Gesture::StartIn3_2, Gesture::Start,
                                                Gesture::StopIn3, Gesture::StopIn3_2, Gesture::Stop}));
    EXPECT_EQ(rig.listening->abort(), std::nullopt);
}

TEST(GestureListener, MissingKeyTableFailsConstruction) {
    Owner owner;
    SteadyClock clock;
    ListenerServices services;
    services.clock = &clock;
    // Removed first so the directory does not exist; construction must throw and name
    // ctrl_keys_ref.csv on stdout.
    const auto empty_dir = std::filesystem::temp_directory_path() / "pemiko_listener_no_table/";
    std::filesystem::remove_all(empty_dir);
    testing::internal::CaptureStdout();
    EXPECT_THROW(GestureListener(owner, std::make_unique<DrivenListener>(), services, empty_dir.string(), {}),
                 std::filesystem::filesystem_error);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ctrl_keys_ref.csv"), std::string::npos);
}

}  // namespace
}  // namespace pemiko
