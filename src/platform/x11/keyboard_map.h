#pragma once
// A copy of the server's core keyboard mapping and the questions both the synthesiser and the
// listener ask of it: which key and level type a character, what a key gives at a level.

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "platform/x11/key_names.h"

namespace pemiko::x11 {

// How to type a keysym with the current mapping: the key plus the level modifiers it needs.
struct KeyStroke {
    int keycode = 0;
    bool shift = false;
    bool altgr = false;
};

class KeyboardMap {
public:
    KeyboardMap() = default;
    KeyboardMap(int min_keycode, int max_keycode, int per_keycode, std::vector<KeySymbol> syms);
    static KeyboardMap load(Display* d);

    int min_keycode() const { return min_; }
    int max_keycode() const { return max_; }
    KeySymbol at(int keycode, int column) const;
    // Applies a ChangeKeyboardMapping of `count` keys starting at `first`.
    void replace(int first, int count, int per_keycode, const KeySymbol* syms);

    // The key typing `sym` at the lowest level; keypad keys are avoided because Num Lock changes
    // them. Levels beyond the first need a Shift or AltGr key in the map.
    std::optional<KeyStroke> stroke_for(KeySymbol sym) const;
    // The first key producing `sym` at its base level (modifier and named keys).
    std::optional<int> keycode_for(KeySymbol sym) const;
    // Keys without any keysym: the spare keys that can be remapped for missing characters.
    std::vector<int> unused_keycodes() const;

    // What a key gives with the given level modifiers. Caps Lock and Control are not applied.
    KeySymbol sym_at_level(int keycode, bool shift, bool altgr, bool num_lock) const;

private:
    int min_ = 8;
    int max_ = 7;
    int per_ = 0;
    std::vector<KeySymbol> syms_;
};

}  // namespace pemiko::x11
