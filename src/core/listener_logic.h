#pragma once
// What the global listener does with each key and button event: the raw line it records, the
// pause lines between them, and the right-Control start/stop gesture. Thread-safe for one key
// thread, one mouse thread and an owner thread: lines are saved under one lock, `in_action` is
// atomic, and the gesture count is touched by the key thread only.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/control_messages.h"
#include "core/key_table.h"
#include "platform/api/input_synth.h"
#include "platform/api/key_event.h"

namespace pemiko {

class Clock;

// The three radio buttons "No pauses", "All pauses over 0.5" and "Pauses over".
enum class PauseOption { NoPauses, AllPausesOver05, PausesOver };

// What the owning window tells the listener. Called from the listener's threads each time a
// line is saved, so an implementation must be safe to call from any thread.
class ListenerOwner {
public:
    virtual ~ListenerOwner() = default;
    virtual PauseOption pause_option() const = 0;
    // The text of the threshold box "some_sleep_thresh".
    virtual std::string pause_threshold_text() const = 0;
};

// Seconds above which a pause becomes a "Wait" line; nothing when pauses are not recorded.
std::optional<double> pause_threshold(const ListenerOwner& owner);

// The interval rounded to two decimals, shortest form with a point ("5.01", "12.0").
std::string pause_text(double seconds);

struct ListenerServices {
    const Clock* clock = nullptr;
    std::function<bool()> caps_lock_on;
    std::function<Point()> pointer_position;
    // Tells the owner of a gesture step; the result (delivered or not) is not needed here.
    std::function<bool(Gesture)> post;
};

// What the listener keeps: nothing, the raw event lines, or those with "Wait" lines for the
// pauses between them (as long as the owner's pause option asks for them).
struct RecordingMode {
    bool record = false;
    bool record_pauses = false;
};

// The raw line for a key event while in action ("Key a press", "Key ctrl_l release at (3, 4)").
std::string key_event_line(const ListenedKey& key, bool pressed, const KeyTable& table,
                           const ListenerServices& services);

class ListenerLogic {
public:
    ListenerLogic(const ListenerOwner& owner, KeyTable table, ListenerServices services, RecordingMode mode);

    // Forgets the gesture count and the last input time (a listener starting to run).
    void reset();

    void on_key(const ListenedKey& key, bool pressed);
    void on_button(std::string_view button, bool pressed, int x, int y);

    bool in_action() const { return in_action_.load(); }
    // The owner may end the action (the execute dialog does when a run ends by itself).
    void set_in_action(bool value) { in_action_.store(value); }
    int ctrls() const { return ctrls_.load(); }

    std::vector<std::string> recorded_lines() const;
    // The workflow lines compiled from everything recorded so far.
    std::vector<std::string> compile_recorded() const;

private:
    void save_line(const std::string& line);
    void count_right_control();

    const ListenerOwner& owner_;
    const KeyTable table_;
    const ListenerServices services_;
    const RecordingMode mode_;

    std::atomic<bool> in_action_{false};
    std::atomic<int> ctrls_{0};

    mutable std::mutex save_mutex_;
    std::optional<double> time_last_input_;
    std::vector<std::string> recording_lines_;
};

}  // namespace pemiko
