#pragma once
// Spare keycodes lent to characters the keyboard map lacks.
//
// An application translates a key event with the map it holds when it reads the event, and it
// fetches the map anew as soon as it has merely received the notice of a change, which may be
// long before it reads key events still waiting in its queue. Remapping or restoring a keycode
// while a reader is behind therefore turns its pending key events into other characters. So a
// keycode keeps its character until a slow reader (a fixed time per key event sent, behind all
// the events before it) has read its last use, plus a hold; the same character reuses its
// keycode; a keycode is remapped only when every spare one is taken, and restoring is lazy:
// keycodes idle for `restore_after` seconds are handed back, the rest at shutdown.
// Pure bookkeeping; the caller does the remapping and supplies the time.

#include <optional>
#include <vector>

namespace pemiko::x11 {

class ScratchKeycodes {
public:
    struct Timing {
        double read_per_key_event = 0;  // how long the slowest reader takes per key event
        double hold = 0;                // kept beyond the moment the slow reader is done
        double restore_after = 0;       // idleness after which a keycode is handed back
    };

    struct Mapping {
        int keycode = 0;
        unsigned long sym = 0;
    };
    struct Batch {
        std::vector<Mapping> mappings;  // the keycodes to remap, empty when every character has one
        double ready_at = 0;            // when they may be remapped (the caller waits until then)
    };

    ScratchKeycodes(std::vector<int> keycodes, Timing timing);

    bool empty() const { return slots_.empty(); }
    // How many characters can carry a keycode at once: the keycodes not held down.
    std::size_t capacity() const;
    std::optional<int> keycode_of(unsigned long sym) const;
    // Keycodes for the distinct characters `syms` (at most capacity()): a character that carries
    // one keeps it; the others get free keycodes, then those free again soonest that carry none
    // of `syms`.
    Batch plan(const std::vector<unsigned long>& syms, double now) const;
    // Counts one key event sent at `now`, whatever its keycode.
    void note_key_event(double now);
    // Records that `keycode` now carries `sym` and that its last key event was sent at `now`.
    void mark_used(int keycode, unsigned long sym, double now);
    void set_held(int keycode, bool held);
    // Keycodes carrying a character, free again and idle since `now - restore_after` (all that
    // carry one when `everything`); they are marked free.
    std::vector<int> take_restorable(double now, bool everything);
    // When every keycode carrying a character is free again (0 when none carries one).
    double all_free_at() const;

private:
    struct Slot {
        int keycode;
        unsigned long sym = 0;  // 0: carries nothing
        double used_at = 0;
        double free_at = 0;
        bool held = false;
    };
    std::vector<Slot> slots_;
    Timing timing_;
    double read_by_ = 0;  // when the slow reader will have read every key event sent so far
};

}  // namespace pemiko::x11
