#pragma once
// Synthetic input through the XTest extension.

#include <optional>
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

    void type_text(std::string_view utf8, double interval) override;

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
    int lend_scratch(KeySymbol sym);
    void restore_scratch(bool everything);
    void type_char(char32_t ch, unsigned modifiers);
    void fake_key(int keycode, bool down);

    DisplayPtr display_;
    KeyboardMap map_;
    ScratchKeycodes scratch_;
    int shift_keycode_ = 0;
    int altgr_keycode_ = 0;
};

}  // namespace pemiko::x11
