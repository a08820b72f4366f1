#pragma once
// Synthetic input through SendInput.

#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/input_synth.h"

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

class Win32InputSynth final : public InputSynth {
public:
    explicit Win32InputSynth(Clock& clock);
    ~Win32InputSynth() override;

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
    // One key as SendInput presses it: the level modifiers it needs (pressed first, released
    // last) and the key itself, or a character sent as a Unicode packet when the keyboard
    // layout has no key for it.
    struct Stroke {
        std::vector<WORD> modifiers;
        WORD vk = 0;
        std::u16string unicode;
    };

    void begin_operation();
    std::optional<Stroke> stroke_for_name(std::string_view name) const;
    void press(const Stroke& s);
    void release(const Stroke& s);
    void send_vk(WORD vk, bool down);
    void send_unicode(std::u16string_view units, bool down);
    void send_button(MouseButton b, bool down);
    void send_move(Point p);

    Clock& clock_;
    // The GUI thread may release keys while the worker types; SendInput batches stay whole.
    std::mutex mutex_;
    std::map<std::string, Stroke> held_;  // strokes pressed by key_down, by name
};

// Process-wide facility settings, shared by every synthesiser.
struct FacilitySettings {
    static std::atomic<double> pause;
    static std::atomic<bool> fail_safe;
};

}  // namespace pemiko::win32
