/*
 * Each spare keycode is a Slot. plan picks keycodes without changing anything, the caller remaps
 * them, and mark_used and note_key_event then move the slow reader's clock forward.
 * take_restorable lends keycodes back once they are idle. All times are the caller's, in seconds.
 */
#include "platform/x11/scratch_keycodes.h"

#include <algorithm>

namespace pemiko::x11 {

ScratchKeycodes::ScratchKeycodes(std::vector<int> keycodes, Timing timing) : timing_(timing) {
    for (int kc : keycodes) slots_.push_back(Slot{kc});
}

std::size_t ScratchKeycodes::capacity() const {
    // Held keycodes are left out because remapping them would change a key that is down.
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.held; }));
}

std::optional<int> ScratchKeycodes::keycode_of(unsigned long sym) const {
    for (const auto& s : slots_)
        if (s.sym == sym) return s.keycode;
    return std::nullopt;
}

ScratchKeycodes::Batch ScratchKeycodes::plan(const std::vector<unsigned long>& syms, double now) const {
    std::vector<const Slot*> spare;
    // Slots already carrying one of `syms` are left out, so that those characters keep their
    // keycodes.
    for (const auto& s : slots_)
        if (!s.held && std::find(syms.begin(), syms.end(), s.sym) == syms.end()) spare.push_back(&s);
    // Free keycodes first, then the one free again soonest.
    std::stable_sort(spare.begin(), spare.end(), [](const Slot* a, const Slot* b) {
        // Empty slots come first, then the earliest free_at. The stable sort keeps constructor
        // order among ties.
        if ((a->sym == 0) != (b->sym == 0)) return a->sym == 0;
        return a->free_at < b->free_at;
    });
    Batch batch;
    batch.ready_at = now;
    std::size_t next = 0;
    for (const unsigned long sym : syms) {
        // Characters that already have a keycode are skipped, and once the spares run out the
        // remaining characters get none.
        if (keycode_of(sym) || next == spare.size()) continue;
        const Slot& slot = *spare[next++];
        batch.mappings.push_back(Mapping{slot.keycode, sym});
        // Only occupied slots delay the batch. For example, at now 5, taking a slot free at 7
        // makes ready_at 7.
        if (slot.sym != 0) batch.ready_at = std::max(batch.ready_at, slot.free_at);
    }
    return batch;
}

void ScratchKeycodes::note_key_event(double now) {
    // For example, with read_by_ 3, now 5 and 0.1 per event, this gives 5.1, and a second event at
    // 5 gives 5.2.
    read_by_ = std::max(read_by_, now) + timing_.read_per_key_event;
}

void ScratchKeycodes::mark_used(int keycode, unsigned long sym, double now) {
    for (auto& s : slots_)
        if (s.keycode == keycode) {
            s.sym = sym;
            s.used_at = now;
            // read_by_ covers only the events noted so far, so free_at includes this key's event
            // only if it was noted first.
            s.free_at = std::max(read_by_, now) + timing_.hold;
        }
}

void ScratchKeycodes::set_held(int keycode, bool held) {
    for (auto& s : slots_)
        if (s.keycode == keycode) s.held = held;
}

std::vector<int> ScratchKeycodes::take_restorable(double now, bool everything) {
    std::vector<int> out;
    for (auto& s : slots_) {
        if (s.sym == 0 || s.held) continue;
        // A keycode needs both conditions: past its free_at, and unused for restore_after seconds.
        if (everything || (now >= s.free_at && now - s.used_at >= timing_.restore_after)) {
            out.push_back(s.keycode);
            s.sym = 0;
        }
    }
    return out;
}

double ScratchKeycodes::all_free_at() const {
    double last = 0;
    for (const auto& s : slots_)
        if (s.sym != 0) last = std::max(last, s.free_at);
    return last;
}

}  // namespace pemiko::x11
