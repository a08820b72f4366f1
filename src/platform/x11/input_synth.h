#pragma once
// Synthetic input through the XTest extension.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/api/input_synth.h"
#include "platform/x11/display.h"
#include "platform/x11/keyboard_map.h"
#include "platform/x11/scratch_keycodes.h"

namespace pemiko::x11 {

class X11InputSynth final : public InputSynth {
public:
    // Throws std::runtime_error when the display or XTest is unavailable.
    explicit X11InputSynth(Clock& clock);
    ~X11InputSynth() override;

    void move_to(Point to, double duration) override;
    void click(MouseButton button, int clicks) override;
    void mouse_down(MouseButton button) override;
    void mouse_up(MouseButton button) override;

    bool key_tap(std::string_view name) override;
    bool key_down(std::string_view name) override;
    bool key_up(std::string_view name) override;
    bool hotkey(const std::vector<std::string>& names) override;
    void type_text(std::string_view utf8, double interval) override;

    Size screen_size() override;
    Point pointer_position() override;

    void set_pause(double seconds) override;
    double pause() const override;
    void set_fail_safe(bool on) override;
    bool fail_safe() const override;

    bool knows_key(std::string_view name) const override;

    // Time between pointer steps of a move with a duration.
    static constexpr double kMoveStep = 0.01;

private:
    // The keycodes pressed in order for one key (level modifiers first) and released in reverse.
    struct Chord {
        std::vector<int> keycodes;
        int scratch = 0;  // a lent keycode that must stay mapped while held
    };

    // Everything touching the connection runs under `mutex_`: the GUI thread may release keys
    // while the worker thread types.
    void begin_operation();
    void end_operation();
    void pace(std::size_t i);
    static constexpr std::size_t kPaceEvery = 4;
    Point query_pointer();
    void refresh_map_if_changed();
    std::optional<Chord> chord_for_name(std::string_view name);
    std::optional<Chord> chord_for_keysym(KeySymbol sym, bool with_levels);
    int lend_scratch(KeySymbol sym);
    void restore_scratch(bool everything);
    void press_chord(const Chord& c);
    void release_chord(const Chord& c);
    void type_char(char32_t ch, unsigned modifiers);
    void fake_key(int keycode, bool down);
    void fake_button(MouseButton b, bool down);

    Clock& clock_;
    DisplayPtr display_;
    mutable std::mutex mutex_;
    KeyboardMap map_;
    ScratchKeycodes scratch_;
    std::map<std::string, Chord> held_;  // chords pressed by key_down, by name
    int shift_keycode_ = 0;
    int altgr_keycode_ = 0;
};

// Process-wide facility settings, shared by every synthesiser.
struct FacilitySettings {
    static std::atomic<double> pause;
    static std::atomic<bool> fail_safe;
};

}  // namespace pemiko::x11
