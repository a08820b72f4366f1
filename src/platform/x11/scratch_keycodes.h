#pragma once
// Spare keycodes lent to characters the keyboard map lacks.
//
// An application translates a key event with the map it holds when it reads the event, not the
// map of the moment the event was made. Remapping or restoring a keycode right after its key
// event therefore makes slow readers see the wrong character. So a keycode keeps its character
// until it has rested for `settle` seconds, the same character reuses its keycode, and restoring
// is lazy: keycodes idle for `restore_after` seconds are handed back, the rest at shutdown.
// Pure bookkeeping; the caller does the remapping and supplies the time.

#include <optional>
#include <vector>

namespace pemiko::x11 {

class ScratchKeycodes {
public:
    struct Lease {
        int keycode = 0;
        bool needs_mapping = false;  // the keycode must be remapped for the character first
        double ready_at = 0;         // when it may be remapped (the caller waits until then)
    };

    ScratchKeycodes(std::vector<int> keycodes, double settle, double restore_after);

    bool empty() const { return slots_.empty(); }
    // A keycode for `sym`: its current one, a free one, or the longest-rested one.
    std::optional<Lease> lease(unsigned long sym, double now) const;
    // Records that `keycode` now carries `sym` and was pressed at `now`.
    void mark_used(int keycode, unsigned long sym, double now);
    void set_held(int keycode, bool held);
    // Keycodes carrying a character and idle since `now - restore_after` (all when `everything`);
    // they are marked free.
    std::vector<int> take_restorable(double now, bool everything);
    // The last moment any mapped keycode was used (0 when none).
    double last_use() const;

private:
    struct Slot {
        int keycode;
        unsigned long sym = 0;  // 0: carries nothing
        double used_at = 0;
        bool held = false;
    };
    std::vector<Slot> slots_;
    double settle_;
    double restore_after_;
};

}  // namespace pemiko::x11
