#pragma once
// Synthetic input through the XTest extension.

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/common/stroke_input_synth.h"
#include "platform/x11/display.h"
#include "platform/x11/keyboard_map.h"
#include "platform/x11/scratch_keycodes.h"

namespace pemiko::x11 {

// The keycodes pressed in order for one key (level modifiers first) and released in reverse.
struct Chord {
    std::vector<int> keycodes;
    int scratch = 0;  // a lent keycode that must stay mapped while held
};

class X11InputSynth final : public StrokeInputSynth<Chord> {
public:
    // Throws std::runtime_error when the display or XTest is unavailable.
    explicit X11InputSynth(Clock& clock);
    ~X11InputSynth() override;

    using InputSynth::type_text;
    void type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) override;

    Size screen_size() override;
    Point pointer_position() override;

    bool knows_key(std::string_view name) const override;

private:
    // Everything touching the connection runs under `mutex_`.
    Point query_pointer() override;
    void prepare_operation() override;
    void end_operation() override;
    void pace(std::size_t i) override;
    static constexpr std::size_t kPaceEvery = 4;
    void send_move(Point p) override;
    void send_button(MouseButton b, bool down) override;

    std::optional<Chord> stroke_for_name(std::string_view name) override;
    void send_stroke(const Chord& c, bool down) override;
    void release_key_only(const Chord& c) override;
    void mark_held(const Chord& c, bool held) override;

    void refresh_map_if_changed();
    std::optional<Chord> chord_for_keysym(KeySymbol sym, bool with_levels);
    // Gives every character of `syms` (distinct, at most the spare keycodes) a keycode, remapping
    // those that lack one in one go; waits, with `mutex_` let go, until the keycodes are free.
    void map_scratch(const std::vector<KeySymbol>& syms);
    // The keysym of each character the keyboard map lacks (NoSymbol for the others), found once.
    using ScratchSymbols = std::unordered_map<char32_t, KeySymbol>;
    KeySymbol scratch_symbol(char32_t ch, ScratchSymbols& known) const;
    // The characters of `chars` from `from` on that need spare keycodes, distinct, as many as fit.
    std::vector<KeySymbol> scratch_stretch(const std::u32string& chars, std::size_t from,
                                           ScratchSymbols& known) const;
    // Sleeps until `until` (wall time) with `mutex_`, which the caller holds, let go meanwhile.
    void sleep_unlocked(double until);
    void restore_scratch(bool everything);
    // Lifts Caps Lock, telling whether it was locked; returns the modifiers held meanwhile.
    unsigned lift_caps_lock(bool& was_locked);
    void type_char(char32_t ch, unsigned modifiers);
    void fake_key(int keycode, bool down);

    DisplayPtr display_;
    KeyboardMap map_;
    ScratchKeycodes scratch_;
    int shift_keycode_ = 0;
    int altgr_keycode_ = 0;
};

}  // namespace pemiko::x11
