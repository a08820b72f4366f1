#pragma once
// Synthetic input through SendInput.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/common/stroke_input_synth.h"

namespace pemiko::win32 {

// The virtual desktop: the bounding rectangle of every monitor, which may start left of or
// above the primary monitor's origin.
struct VirtualDesktop {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
};

// SendInput's absolute coordinates (0..65535 over the virtual desktop) for a desktop pixel,
// chosen so that Windows maps them back to exactly that pixel. Points outside are clamped.
POINT absolute_coordinates(Point p, const VirtualDesktop& desk);

// One key as SendInput presses it: the level modifiers it needs (pressed first, released last)
// and the key itself, or a character sent as a Unicode packet when the keyboard layout has no
// key for it.
struct Stroke {
    std::vector<WORD> modifiers;
    WORD vk = 0;
    std::u16string unicode;
};

class Win32InputSynth final : public StrokeInputSynth<Stroke> {
public:
    explicit Win32InputSynth(Clock& clock);
    ~Win32InputSynth() override;

    using InputSynth::type_text;
    void type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) override;

    Size screen_size() override;
    Point pointer_position() override;

    bool knows_key(std::string_view name) const override;

private:
    // SendInput batches stay whole under `mutex_`.
    Point query_pointer() override;
    void send_move(Point p) override;
    void send_button(MouseButton b, bool down) override;

    std::optional<Stroke> stroke_for_name(std::string_view name) override;
    void send_stroke(const Stroke& s, bool down) override;
    void release_key_only(const Stroke& s) override;

    void send_vk(WORD vk, bool down);
    void send_unicode(std::u16string_view units, bool down);
};

}  // namespace pemiko::win32
