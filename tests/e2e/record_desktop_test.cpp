// A person's session recorded through the real X11 listener while the X11 backend synthesises
// it: the start gesture, typing with Shift, a hotkey, clicks, a drag, a hover marker, pauses and
// the stop gesture, compiled to workflow lines. Run under xvfb-run with the RECORD extension.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_process.h"
#include "core/line_language.h"
#include "platform/api/backend.h"
#include "platform/api/clock.h"
#include "threads/gesture_listener.h"

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;

// Asks for Wait lines only for pauses over the threshold "1"; act() sleeps 1.4 s twice to cross
// it.
struct PausesOverOneSecond : ListenerOwner {
    PauseOption pause_option() const override { return PauseOption::PausesOver; }
    std::string pause_threshold_text() const override { return "1"; }
};

// SetUp makes two input synths, one of them only for pointer queries from the listener's thread.
// Any exception from the backend fails the test instead of skipping it.
class DesktopRecording : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        try {
            synth_ = make_input_synth(clock_);
            // The listener asks for the pointer on its own thread: give it a connection of its own.
            pointer_ = make_input_synth(clock_);
            system_ = make_system_info();
            listener_ = make_global_listener();
        } catch (const std::exception& e) {
            FAIL() << "the X11 backend cannot start: " << e.what();
        }
        synth_->set_pause(0.02);
        synth_->set_fail_safe(false);
        right_control_ = "";
        // Every candidate is tried, so the last name the backend knows wins. An empty result means
        // no name matched, and the test fails.
        for (const char* name : {"ctrl_r", "ctrlright", "rctrl", "rightctrl"})
            if (synth_->knows_key(name)) right_control_ = name;
        ASSERT_FALSE(right_control_.empty()) << "the backend has no name for the right Control key";
    }

    // Three taps of right Control make the start and stop gesture. An ASSERT in this void helper
    // returns only from the helper, so the test goes on after a failed tap.
    void gesture() {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(synth_->key_tap(right_control_));
    }

    // Waits until the listener has seen `count` raw lines, or a few seconds without progress.
    void settle(GestureListener& listener, size_t count) {
        // Returns as soon as count raw lines exist; otherwise it keeps waiting while the count
        // still grows. After 3 s without growth it returns quietly, leaving the test's own checks
        // to report the shortfall.
        size_t seen = 0;
        auto last_progress = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - last_progress < std::chrono::seconds(3)) {
            const size_t now = listener.recorded_lines().size();
            if (now >= count) return;
            if (now != seen) {
                seen = now;
                last_progress = std::chrono::steady_clock::now();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    SteadyClock clock_;
    std::unique_ptr<InputSynth> synth_;
    std::unique_ptr<InputSynth> pointer_;
    std::unique_ptr<SystemInfo> system_;
    std::unique_ptr<GlobalListener> listener_;
    std::string right_control_;
};

// A "Wait" line of a measured pause: its value lies within the given bounds.
void expect_wait_between(const std::string& line, double low, double high) {
    // rfind with position 0 is a prefix test.
    ASSERT_EQ(line.rfind("Wait ", 0), 0u) << line;
    const double seconds = float_in(line);
    EXPECT_GE(seconds, low) << line;
    EXPECT_LE(seconds, high) << line;
}

// The observer for replay records no Wait lines, so the threshold text is left empty.
struct NoPauses : ListenerOwner {
    PauseOption pause_option() const override { return PauseOption::NoPauses; }
    std::string pause_threshold_text() const override { return ""; }
};

class DesktopSession : public DesktopRecording {
protected:
    // Takes ownership of the given GlobalListener. record_session moves the fixture's listener_
    // in, so it can run only once per test, and the replay test builds a fresh one for its
    // observer.
    std::unique_ptr<GestureListener> start_listener(const ListenerOwner& owner,
                                                    std::unique_ptr<GlobalListener> global) {
        ListenerServices services;
        services.clock = &clock_;
        services.caps_lock_on = [this] { return system_->caps_lock_on(); };
        services.pointer_position = [this] { return pointer_->pointer_position(); };
        // Posts arrive from the listener's thread, so messages_ is only touched under the mutex;
        // each post reports success.
        services.post = [this](Gesture g) {
            std::lock_guard lock(messages_mutex_);
            messages_.emplace_back(message_text(g));
            return true;
        };
        auto listener = std::make_unique<GestureListener>(
            owner, std::move(global), services, PEMIKO_SOURCE_DATA_DIR "/",
            GestureListener::Options{.listen_to_key = true,
                                     .listen_to_mouse = true,
                                     .recording = {.record = true, .record_pauses = true}});
        listener->start();
        return listener;
    }

    void wait_for_action(const GestureListener& listener, bool wanted) {
        // Gives the listener up to 300 polls of 10 ms, about 3 s, to enter or leave an action.
        for (int i = 0; i < 300 && listener.in_action() != wanted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(listener.in_action(), wanted);
    }

    // What a person does between the start and the stop gesture.
    void act() {
        ASSERT_TRUE(synth_->key_down("shift"));
        ASSERT_TRUE(synth_->key_tap("h"));
        ASSERT_TRUE(synth_->key_up("shift"));
        for (const char* k : {"e", "l", "l", "o", "space", "w", "o", "r", "l", "d"})
            ASSERT_TRUE(synth_->key_tap(k));
        clock_.sleep(1.4);
        ASSERT_TRUE(synth_->hotkey({"ctrl", "s"}));
        synth_->click({400, 300}, 0, MouseButton::Left, 1);
        synth_->click({500, 310}, 0, MouseButton::Left, 2);
        synth_->mouse_down({600, 300}, 0, MouseButton::Left);
        synth_->move_to({800, 400}, 0.1);
        synth_->mouse_up(MouseButton::Left);
        clock_.sleep(1.4);
        synth_->move_to({700, 500}, 0);
        ASSERT_TRUE(synth_->key_tap("ctrl"));
    }

    // Records the session with pauses over one second and gives the compiled lines.
    Lines record_session() {
        // The pointer is parked before the start gesture. After the stop gesture the raw lines are
        // awaited, then the end of the action. The raw lines are copied for failure messages
        // before abort returns the compiled lines, or none.
        PausesOverOneSecond owner;
        auto listener = start_listener(owner, std::move(listener_));
        synth_->move_to({300, 300}, 0);
        gesture();
        wait_for_action(*listener, true);
        act();
        gesture();
        settle(*listener, 40);
        wait_for_action(*listener, false);
        raw_ = listener->recorded_lines();
        return listener->abort().value_or(Lines{});
    }

    // Guards messages_, which the post service fills from the listener's thread.
    std::mutex messages_mutex_;
    Lines messages_;
    Lines raw_;
};

TEST_F(DesktopSession, ASessionCompilesToItsWorkflowLines) {
    const Lines lines = record_session();
    ASSERT_EQ(lines.size(), 10u) << ::testing::PrintToString(lines)
                                 << "\nraw: " << ::testing::PrintToString(raw_);
    EXPECT_EQ(lines[0], "Type:Hello world");
    expect_wait_between(lines[1], 1.0, 3.0);
    EXPECT_EQ(lines[2], "Hotkey ctrl + s");
    EXPECT_EQ(lines[3], "Left-mouse click at (400, 300)");
    EXPECT_EQ(lines[4], "Double-click at (500, 310)");
    EXPECT_EQ(lines[5], "Left-mouse press at (600, 300)");
    EXPECT_EQ(lines[6], "Left-mouse release at (800, 400)");
    expect_wait_between(lines[7], 1.0, 3.0);
    EXPECT_EQ(lines[8], "Mouse-move to (700, 500)");
    EXPECT_EQ(lines[9], "Wait 0.5");
    // The countdown messages must appear exactly in this order, ending with "Completed!".
    EXPECT_EQ(messages_, (Lines{"Action in 3", "Action in 3 2", "Action", "Stopping in 3", "Stopping in 3 2",
                                "Completed!"}));
}

// The recorded workflow replayed by `pemiko-cli run` gives the same input again, as far as
// input shows: pauses and pointer moves leave no event of their own.
TEST_F(DesktopSession, TheRecordingReplaysAsTheSameInput) {
    // The replay needs the built CLI's run command; when run --help fails the test is skipped.
    if (std::system("'" PEMIKO_BIN_DIR "/pemiko-cli' run --help > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "this build has no run command";
    const Lines recorded = record_session();
    ASSERT_FALSE(recorded.empty());
    const auto file = std::filesystem::temp_directory_path() / "pemiko_replay.txt";
    {
        // Binary mode keeps the CRLF line ends exactly as written.
        std::ofstream out(file, std::ios::binary);
        out << "HardwareID: 1\r\n";
        for (const auto& line : recorded) out << line << "\r\n";
    }

    NoPauses owner;
    auto observer = start_listener(owner, make_global_listener());
    gesture();
    wait_for_action(*observer, true);
    const std::string run =
        "cd '" PEMIKO_BIN_DIR "' && ./pemiko-cli run '" + file.string() + "' --pause 0.05 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << run;
    settle(*observer, 34);
    const Lines replayed = observer->abort().value_or(Lines{});

    // Pauses and pointer moves give no events of their own, so only the remaining lines are
    // compared between the two recordings.
    auto events_of = [](const Lines& lines) {
        Lines kept;
        for (const auto& l : lines)
            if (l.rfind("Wait ", 0) != 0 && l.rfind("Mouse-move", 0) != 0) kept.push_back(l);
        return kept;
    };
    EXPECT_EQ(events_of(replayed), events_of(recorded))
        << "raw: " << ::testing::PrintToString(observer->recorded_lines());
    std::filesystem::remove(file);
}

std::string file_text(const std::filesystem::path& p) {
    // A file that cannot be opened reads as an empty string, since the stream copies no
    // characters.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using pemiko::testing::CliProcess;

// The test waits for "Start" on stderr before the first gesture. With --once the recorder ends
// after a single stretch and writes a file that starts with the HardwareID header and uses CRLF
// line ends.
TEST_F(DesktopSession, CommandLineRecorderWritesTheWorkflowFile) {
    const auto file = std::filesystem::temp_directory_path() / "pemiko_cli_recording.txt";
    std::filesystem::remove(file);
    CliProcess recorder({"record", "--once", "--pauses", "none", "--out", file.string()});
    ASSERT_TRUE(recorder.read_until_error_holds("Start")) << recorder.err;
    gesture();
    synth_->click({250, 260}, 0, MouseButton::Left, 1);
    for (const char* k : {"o", "k"}) ASSERT_TRUE(synth_->key_tap(k));
    gesture();
    EXPECT_EQ(recorder.wait(), 0) << recorder.err;
    EXPECT_NE(
        recorder.err.find("Action in 3\nAction in 3 2\nAction\nStopping in 3\nStopping in 3 2\nCompleted!\n"),
        std::string::npos)
        << recorder.err;
    const std::string text = file_text(file);
    ASSERT_EQ(text.rfind("HardwareID: ", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nLeft-mouse click at (250, 260)\r\nType:ok\r\n"), std::string::npos) << text;
    std::filesystem::remove(file);
}

// Without --once the recorder keeps recording stretches, and only input between a start and a stop
// gesture counts. Both stretches go to stdout together, and SIGINT ends it with status 0.
TEST_F(DesktopSession, CommandLineRecorderAccumulatesStretchesUntilInterrupted) {
    CliProcess recorder({"record", "--pauses", "none"});
    ASSERT_TRUE(recorder.read_until_error_holds("Start")) << recorder.err;
    gesture();
    synth_->click({250, 260}, 0, MouseButton::Left, 1);
    gesture();
    ASSERT_TRUE(synth_->key_tap("q"));  // between stretches: not recorded
    gesture();
    ASSERT_TRUE(synth_->key_tap("x"));
    gesture();
    ASSERT_TRUE(recorder.read_until_error_holds(
        "Completed!\nAction in 3\nAction in 3 2\nAction\nStopping in 3\nStopping in 3 2\nCompleted!\n"))
        << recorder.err;
    recorder.signal(SIGINT);
    EXPECT_EQ(recorder.wait(), 0) << recorder.err;
    EXPECT_EQ(recorder.out, "Left-mouse click at (250, 260)\nType:x\n") << recorder.err;
}

// With --append but nothing recorded, the recorder exits with 1 and the existing file keeps its
// bytes.
TEST_F(DesktopSession, CommandLineRecorderWithNothingRecordedLeavesTheFileAlone) {
    const auto file = std::filesystem::temp_directory_path() / "pemiko_cli_untouched.txt";
    std::ofstream(file, std::ios::binary) << "HardwareID: 1\r\nType:keep\r\n";
    CliProcess recorder({"record", "--once", "--append", "--out", file.string()});
    ASSERT_TRUE(recorder.read_until_error_holds("Start")) << recorder.err;
    gesture();
    gesture();
    EXPECT_EQ(recorder.wait(), 1);
    EXPECT_NE(recorder.err.find("No actions detected nor recorded."), std::string::npos) << recorder.err;
    EXPECT_EQ(file_text(file), "HardwareID: 1\r\nType:keep\r\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace pemiko
