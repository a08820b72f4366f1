#include "platform/x11/input_synth.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/text_util.h"
#include "platform/api/clock.h"
#include "platform/x11/monitors.h"

namespace pemiko::x11 {

namespace {

// Other applications read their key events and the map in their own time, so these are wall
// time, not the injected clock. A reader that takes a millisecond for each key event is slow;
// keycodes lent to characters wait for one that takes that long for every event sent.
constexpr ScratchKeycodes::Timing kScratchTiming{
    .read_per_key_event = 0.001, .hold = 0.1, .restore_after = 2.0};
// Handing the keycodes back at the end waits at most this long for slow readers.
constexpr double kLongestRestoreWait = 30.0;
// Between remapping keycodes and the first key event that uses them.
constexpr double kRemapSettle = 0.05;

double wall_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleep_until_wall(double t) {
    const double left = t - wall_now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

unsigned button_number(MouseButton b) {
    switch (b) {
        case MouseButton::Left:
            return 1;
        case MouseButton::Middle:
            return 2;
        case MouseButton::Right:
            return 3;
    }
    return 1;
}

}  // namespace

X11InputSynth::X11InputSynth(Clock& clock)
    : StrokeInputSynth(clock),
      display_(open_display("synthesising keyboard and mouse input")),
      map_(KeyboardMap::load(display_.get())),
      scratch_(map_.unused_keycodes(), kScratchTiming) {
    require_xtest(display_.get());
    // Keeps our synthetic events flowing while another client grabs the server.
    XTestGrabControl(display_.get(), True);
    shift_keycode_ = map_.keycode_for(XK_Shift_L).value_or(0);
    altgr_keycode_ = map_.keycode_for(XK_ISO_Level3_Shift).value_or(0);
}

X11InputSynth::~X11InputSynth() {
    std::lock_guard lock(mutex_);
    Display* d = display_.get();
    release_all_held();
    XSync(d, False);
    sleep_until_wall(std::min(scratch_.all_free_at(), wall_now() + kLongestRestoreWait));
    restore_scratch(true);
    XSync(d, False);
}

// ---- queries ---------------------------------------------------------------------------------

Point X11InputSynth::query_pointer() {
    Window root, child;
    int rx = 0, ry = 0, wx, wy;
    unsigned mask;
    XQueryPointer(display_.get(), DefaultRootWindow(display_.get()), &root, &child, &rx, &ry, &wx, &wy,
                  &mask);
    return Point{rx, ry};
}

Point X11InputSynth::pointer_position() {
    std::lock_guard lock(mutex_);
    return query_pointer();
}

Size X11InputSynth::screen_size() {
    std::lock_guard lock(mutex_);
    const auto r = primary_monitor(display_.get());
    return Size{r.width, r.height};
}

bool X11InputSynth::knows_key(std::string_view name) const {
    if (named_key_from_name(name)) return true;
    const auto chars = utf8_decode(trim(name));
    return chars.size() == 1 && chars[0] != U'\uFFFD' && keysym_for_char(chars[0]) != NoSymbol;
}

// ---- operation frame -------------------------------------------------------------------------

void X11InputSynth::prepare_operation() {
    refresh_map_if_changed();
    restore_scratch(false);
}

void X11InputSynth::end_operation() { XSync(display_.get(), False); }

void X11InputSynth::pace(std::size_t i) {
    // The server drops recorded events (those a global listener sees) when a client floods it
    // with fake input; waiting for it every few events keeps every listener complete.
    if (i % kPaceEvery == kPaceEvery - 1) XSync(display_.get(), False);
}

void X11InputSynth::refresh_map_if_changed() {
    // This connection selects no events, so whatever arrives announces a mapping change.
    Display* d = display_.get();
    bool changed = false;
    while (XPending(d) > 0) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == MappingNotify) XRefreshKeyboardMapping(&ev.xmapping);
        changed = true;
    }
    if (!changed) return;
    map_ = KeyboardMap::load(d);
    shift_keycode_ = map_.keycode_for(XK_Shift_L).value_or(0);
    altgr_keycode_ = map_.keycode_for(XK_ISO_Level3_Shift).value_or(0);
}

void X11InputSynth::restore_scratch(bool everything) {
    const auto keycodes = scratch_.take_restorable(wall_now(), everything);
    for (int kc : keycodes) {
        KeySym none[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(display_.get(), kc, 2, none, 1);
        const KeySymbol cleared[2] = {NoSymbol, NoSymbol};
        map_.replace(kc, 1, 2, cleared);
    }
}

void X11InputSynth::map_scratch(const std::vector<KeySymbol>& syms) {
    for (;;) {
        const auto batch = scratch_.plan(syms, wall_now());
        if (batch.mappings.empty()) return;
        if (batch.ready_at <= wall_now()) {
            for (const auto& m : batch.mappings) {
                KeySym both[2] = {m.sym, m.sym};  // both levels, so that Shift cannot change it
                XChangeKeyboardMapping(display_.get(), m.keycode, 2, both, 1);
                const KeySymbol ours[2] = {m.sym, m.sym};
                map_.replace(m.keycode, 1, 2, ours);
                scratch_.mark_used(m.keycode, m.sym, wall_now());
            }
            // Readers fetch the changed map when they see the notices; sent together, then left
            // to settle, they are fetched together before the first key event that needs them.
            XSync(display_.get(), False);
            sleep_unlocked(wall_now() + kRemapSettle);
            return;
        }
        // The keycodes still carry characters that a reader may not have read yet.
        XFlush(display_.get());
        sleep_unlocked(batch.ready_at);
    }
}

void X11InputSynth::sleep_unlocked(double until) {
    mutex_.unlock();
    sleep_until_wall(until);
    mutex_.lock();
}

KeySymbol X11InputSynth::scratch_symbol(char32_t ch, ScratchSymbols& known) const {
    const auto it = known.find(ch);
    if (it != known.end()) return it->second;
    KeySymbol sym = ch >= 0x20 && ch != 0x7f && ch != U'\uFFFD' ? keysym_for_char(ch) : NoSymbol;
    if (sym != NoSymbol && !scratch_.keycode_of(sym) && map_.stroke_for(sym)) sym = NoSymbol;
    known.emplace(ch, sym);
    return sym;
}

std::vector<KeySymbol> X11InputSynth::scratch_stretch(const std::u32string& chars, std::size_t from,
                                                      ScratchSymbols& known) const {
    std::vector<KeySymbol> syms;
    const std::size_t room = scratch_.capacity();
    for (std::size_t i = from; i < chars.size() && syms.size() < room; ++i) {
        const KeySymbol sym = scratch_symbol(chars[i], known);
        if (sym != NoSymbol && std::find(syms.begin(), syms.end(), sym) == syms.end()) syms.push_back(sym);
    }
    return syms;
}

// ---- keys ------------------------------------------------------------------------------------

void X11InputSynth::fake_key(int keycode, bool down) {
    XTestFakeKeyEvent(display_.get(), static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
    scratch_.note_key_event(wall_now());
}

std::optional<Chord> X11InputSynth::chord_for_keysym(KeySymbol sym, bool with_levels) {
    if (sym == NoSymbol) return std::nullopt;
    Chord c;
    if (const auto lent = scratch_.keycode_of(sym)) {
        c.keycodes.push_back(*lent);
        c.scratch = *lent;
        return c;
    }
    if (with_levels) {
        if (auto stroke = map_.stroke_for(sym)) {
            if (stroke->shift && shift_keycode_) c.keycodes.push_back(shift_keycode_);
            if (stroke->altgr && altgr_keycode_) c.keycodes.push_back(altgr_keycode_);
            c.keycodes.push_back(stroke->keycode);
            return c;
        }
    } else if (auto kc = map_.keycode_for(sym)) {
        c.keycodes.push_back(*kc);
        return c;
    }
    map_scratch({sym});
    const auto kc = scratch_.keycode_of(sym);
    if (!kc) return std::nullopt;
    c.keycodes.push_back(*kc);
    c.scratch = *kc;
    return c;
}

std::optional<Chord> X11InputSynth::stroke_for_name(std::string_view name) {
    if (auto key = named_key_from_name(name)) return chord_for_keysym(keysym_for(*key), false);
    const auto chars = utf8_decode(trim(name));
    if (chars.size() != 1 || chars[0] == U'\uFFFD') return std::nullopt;
    return chord_for_keysym(keysym_for_char(chars[0]), true);
}

void X11InputSynth::send_stroke(const Chord& c, bool down) {
    if (down)
        for (int kc : c.keycodes) fake_key(kc, true);
    else
        for (auto it = c.keycodes.rbegin(); it != c.keycodes.rend(); ++it) fake_key(*it, false);
    if (c.scratch) scratch_.mark_used(c.scratch, map_.at(c.scratch, 0), wall_now());
}

void X11InputSynth::release_key_only(const Chord& c) { fake_key(c.keycodes.back(), false); }

void X11InputSynth::mark_held(const Chord& c, bool held) {
    if (c.scratch) scratch_.set_held(c.scratch, held);
}

void X11InputSynth::type_char(char32_t ch, unsigned modifiers) {
    std::optional<Chord> chord;
    if (ch == U'\n' || ch == U'\r')
        chord = chord_for_keysym(XK_Return, false);
    else if (ch == U'\t')
        chord = chord_for_keysym(XK_Tab, false);
    else if (ch >= 0x20 && ch != 0x7f && ch != U'\uFFFD')
        chord = chord_for_keysym(keysym_for_char(ch), true);
    if (!chord) return;
    // Level modifiers the user (or key_down) already holds stay as they are.
    Chord c = *chord;
    const int main_key = c.keycodes.back();
    std::erase_if(c.keycodes, [&](int kc) {
        return kc != main_key && ((kc == shift_keycode_ && (modifiers & ShiftMask)) ||
                                  (kc == altgr_keycode_ && (modifiers & Mod5Mask)));
    });
    send_stroke(c, true);
    send_stroke(c, false);
}

unsigned X11InputSynth::lift_caps_lock(bool& was_locked) {
    XkbStateRec state{};
    XkbGetState(display_.get(), XkbUseCoreKbd, &state);
    // Caps Lock would turn the text's capitals to small letters and back; it is lifted while
    // typing, which changes no key event the target sees except their letter case.
    was_locked = (state.locked_mods & LockMask) != 0;
    if (was_locked) XkbLockModifiers(display_.get(), XkbUseCoreKbd, LockMask, 0);
    return state.base_mods | state.latched_mods;
}

void X11InputSynth::type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) {
    const std::u32string chars = utf8_decode(utf8);
    ScratchSymbols scratch_symbols;
    unsigned held_mods = 0;
    bool started = false;
    bool caps_was_locked = false;
    auto relock = [&] {
        if (!started) return;
        std::lock_guard lock(mutex_);
        if (caps_was_locked) XkbLockModifiers(display_.get(), XkbUseCoreKbd, LockMask, LockMask);
        end_operation();
    };
    try {
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (i % kTypeGroup == 0 && go_on && !go_on()) break;
            if (chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
            {
                std::lock_guard lock(mutex_);
                if (!started) {
                    begin_operation();
                    started = true;
                    held_mods = lift_caps_lock(caps_was_locked);
                } else if (i % kPaceEvery == 0) {
                    // The fail-safe's round trip also keeps the server from dropping what
                    // listeners record (see pace).
                    begin_operation();
                }
                // A character without a keycode maps those of the stretch ahead in one go.
                const KeySymbol sym = scratch_symbol(chars[i], scratch_symbols);
                if (sym != NoSymbol && !scratch_.keycode_of(sym))
                    map_scratch(scratch_stretch(chars, i, scratch_symbols));
                type_char(chars[i], held_mods);
                if (interval > 0) XFlush(display_.get());
            }
            if (interval > 0) clock_.sleep(interval);
        }
    } catch (...) {
        relock();
        throw;
    }
    relock();
    clock_.sleep(pause());
}

// ---- pointer ---------------------------------------------------------------------------------

void X11InputSynth::send_button(MouseButton b, bool down) {
    XTestFakeButtonEvent(display_.get(), button_number(b), down ? True : False, CurrentTime);
}

void X11InputSynth::send_move(Point p) {
    XTestFakeMotionEvent(display_.get(), DefaultScreen(display_.get()), p.x, p.y, CurrentTime);
    XFlush(display_.get());
}

}  // namespace pemiko::x11
