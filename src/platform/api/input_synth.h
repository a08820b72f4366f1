#pragma once
// Synthetic keyboard and mouse input. Backends: x11 (XTest), win32 (SendInput) and trace
// (records every operation in virtual time).
//
// Every operation first checks the fail-safe (when on, an operation started while the pointer
// rests at (0, 0) throws FailSafe without acting), then acts, then sleeps the facility pause.
// Key names are the lower-case names of the key tables ("backspace", "pageup", "f1", "a", "+")
// and the recorder's names ("ctrl", "alt", "shift", "win", "del", "esc", "space", ...). A name
// the backend does not know presses nothing; the operation returns false instead of throwing.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

class Clock;

struct FailSafe : std::runtime_error {
    FailSafe() : std::runtime_error("fail-safe: the pointer rests in the upper-left corner") {}
};

enum class MouseButton { Left, Right, Middle };

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

class InputSynth {
public:
    virtual ~InputSynth() = default;

    // Moves the pointer to (x, y) in `duration` seconds; 0 moves at once.
    virtual void move_to(Point to, double duration) = 0;
    // Moves the pointer as move_to does, then clicks `clicks` times there: one operation.
    virtual void click(Point at, double duration, MouseButton button, int clicks) = 0;
    // Moves the pointer as move_to does, then presses the button and holds it: one operation.
    virtual void mouse_down(Point at, double duration, MouseButton button) = 0;
    // Releases the button where the pointer is.
    virtual void mouse_up(MouseButton button) = 0;

    virtual bool key_tap(std::string_view name) = 0;
    virtual bool key_down(std::string_view name) = 0;
    virtual bool key_up(std::string_view name) = 0;
    // Presses the keys in order, then releases them in reverse order. Unknown names are skipped;
    // returns false when any name was unknown.
    virtual bool hotkey(const std::vector<std::string>& names) = 0;
    // Releases the keys (as key_up does), then the buttons, at once: no fail-safe check and no
    // facility pause, so that stopping a run from another thread never waits for either.
    virtual void release_now(const std::vector<std::string>& keys,
                             const std::vector<MouseButton>& buttons) = 0;
    // Types UTF-8 text, each character followed by `interval` seconds; "\n" types Enter. The text
    // goes in groups of kTypeGroup characters: before each group `go_on`, when given, is asked,
    // and a false ends the typing there, so that a stop is noticed within a group. The fail-safe
    // is checked along the way too; the facility pause follows the whole text.
    virtual void type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) = 0;
    void type_text(std::string_view utf8, double interval) { type_text(utf8, interval, nullptr); }
    static constexpr std::size_t kTypeGroup = 2;

    virtual Size screen_size() = 0;
    virtual Point pointer_position() = 0;

    // Process-wide pause after each operation, in seconds.
    virtual void set_pause(double seconds) = 0;
    virtual double pause() const = 0;
    virtual void set_fail_safe(bool on) = 0;
    virtual bool fail_safe() const = 0;

    // Whether `name` is a key name this backend can press.
    virtual bool knows_key(std::string_view name) const = 0;
};

}  // namespace pemiko
