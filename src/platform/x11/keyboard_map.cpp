/*
 * Keeps a flat, row-major copy of the core keyboard map, with per_ keysyms for each keycode from
 * min_ to max_. load fetches it from the server and replace applies later change notices.
 * stroke_for, keycode_for and unused_keycodes search the whole copy, and sym_at_level resolves one
 * key under given modifiers. Every lookup goes through at(), so a failed load or a default map
 * simply answers NoSymbol.
 */
#include "platform/x11/keyboard_map.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace pemiko::x11 {

namespace {
// Columns of the core map for group 1: level 1, level 2 (Shift), then group 2's two columns,
// then level 3 (AltGr) and level 4 (Shift+AltGr).
constexpr int kColumnForLevel[4] = {0, 1, 4, 5};

// NoSymbol is tested first so that an empty column never counts as a keypad key.
bool is_keypad(KeySymbol s) { return s != NoSymbol && IsKeypadKey(s); }
}  // namespace

KeyboardMap::KeyboardMap(int min_keycode, int max_keycode, int per_keycode, std::vector<KeySymbol> syms)
    : min_(min_keycode), max_(max_keycode), per_(per_keycode), syms_(std::move(syms)) {}

KeyboardMap KeyboardMap::load(Display* d) {
    int min_kc = 0, max_kc = 0, per = 0;
    XDisplayKeycodes(d, &min_kc, &max_kc);
    // The request covers every keycode the server reports; for example, keycodes 8 to 255 make 248
    // rows of `per` keysyms each.
    KeySym* raw = XGetKeyboardMapping(d, static_cast<KeyCode>(min_kc), max_kc - min_kc + 1, &per);
    std::vector<KeySymbol> syms;
    if (raw) {
        syms.assign(raw, raw + static_cast<std::size_t>(max_kc - min_kc + 1) * per);
        XFree(raw);
    } else {
        // With no mapping, a width of 0 makes at() reject every column, so each lookup gives
        // NoSymbol.
        per = 0;
    }
    return KeyboardMap(min_kc, max_kc, per, std::move(syms));
}

KeySymbol KeyboardMap::at(int keycode, int column) const {
    // A default map has min 8 and max 7, so every keycode falls out of range here.
    if (keycode < min_ || keycode > max_ || column < 0 || column >= per_) return NoSymbol;
    // For example, keycode 10 with min_ 8 and per_ 7 reads entry 2*7+column.
    return syms_[static_cast<std::size_t>(keycode - min_) * per_ + column];
}

void KeyboardMap::replace(int first, int count, int per_keycode, const KeySymbol* syms) {
    for (int k = 0; k < count; ++k) {
        const int kc = first + k;
        if (kc < min_ || kc > max_) continue;
        // The stored width stays per_. Columns the notice lacks become NoSymbol, and columns it
        // has beyond per_ are dropped.
        for (int c = 0; c < per_; ++c)
            syms_[static_cast<std::size_t>(kc - min_) * per_ + c] =
                c < per_keycode ? syms[k * per_keycode + c] : NoSymbol;
    }
}

std::optional<KeyStroke> KeyboardMap::stroke_for(KeySymbol sym) const {
    if (sym == NoSymbol) return std::nullopt;
    // Levels 3 and 4 are tried only when some key has ISO_Level3_Shift at its base level.
    const bool have_altgr = keycode_for(XK_ISO_Level3_Shift).has_value();
    // The lowest level wins, and within a level the lowest keycode wins.
    for (int level = 0; level < 4; ++level) {
        if (level >= 2 && !have_altgr) break;
        const int column = kColumnForLevel[level];
        for (int kc = min_; kc <= max_; ++kc) {
            // A key is skipped when either of its first two columns is a keypad keysym, since Num
            // Lock flips those.
            if (at(kc, column) != sym || is_keypad(at(kc, 0)) || is_keypad(at(kc, 1))) continue;
            // For example, level index 3 reads column 5 and needs both Shift and AltGr.
            return KeyStroke{kc, (level & 1) != 0, level >= 2};
        }
    }
    return std::nullopt;
}

std::optional<int> KeyboardMap::keycode_for(KeySymbol sym) const {
    for (int kc = min_; kc <= max_; ++kc)
        if (at(kc, 0) == sym) return kc;
    return std::nullopt;
}

std::vector<int> KeyboardMap::unused_keycodes() const {
    std::vector<int> out;
    for (int kc = min_; kc <= max_; ++kc) {
        bool empty = true;
        for (int c = 0; c < per_ && empty; ++c) empty = at(kc, c) == NoSymbol;
        if (empty) out.push_back(kc);
    }
    return out;
}

KeySymbol KeyboardMap::sym_at_level(int keycode, bool shift, bool altgr, bool num_lock) const {
    const KeySymbol base = at(keycode, 0);
    const KeySymbol second = at(keycode, 1);
    // On keypad keys Shift inverts Num Lock. With Num Lock on and Shift up, the second column is
    // used.
    if (is_keypad(second)) return (shift != num_lock) ? second : base;
    if (altgr) {
        // Without a keysym at the AltGr level, and without column 4 when Shift is down, the lookup
        // falls through to the group 1 levels.
        const KeySymbol s = at(keycode, shift ? 5 : 4);
        if (s != NoSymbol) return s;
        if (shift && at(keycode, 4) != NoSymbol) return at(keycode, 4);
    }
    if (!shift) return base;
    if (second != NoSymbol) return second;
    // A key listed with one keysym gives its upper case with Shift.
    KeySym lower = NoSymbol, upper = NoSymbol;
    // For example, a key listed only as a lowercase letter gives its uppercase keysym.
    XConvertCase(base, &lower, &upper);
    return upper;
}

}  // namespace pemiko::x11
