#include "platform/x11/scratch_keycodes.h"

#include <algorithm>

namespace pemiko::x11 {

ScratchKeycodes::ScratchKeycodes(std::vector<int> keycodes, double settle, double restore_after)
    : settle_(settle), restore_after_(restore_after) {
    for (int kc : keycodes) slots_.push_back(Slot{kc});
}

std::optional<ScratchKeycodes::Lease> ScratchKeycodes::lease(unsigned long sym, double now) const {
    for (const auto& s : slots_)
        if (s.sym == sym) return Lease{s.keycode, false, now};
    for (const auto& s : slots_)
        if (s.sym == 0) return Lease{s.keycode, true, now};
    const Slot* oldest = nullptr;
    for (const auto& s : slots_)
        if (!s.held && (!oldest || s.used_at < oldest->used_at)) oldest = &s;
    if (!oldest) return std::nullopt;
    return Lease{oldest->keycode, true, std::max(now, oldest->used_at + settle_)};
}

void ScratchKeycodes::mark_used(int keycode, unsigned long sym, double now) {
    for (auto& s : slots_)
        if (s.keycode == keycode) {
            s.sym = sym;
            s.used_at = now;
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
        if (everything || now - s.used_at >= restore_after_) {
            out.push_back(s.keycode);
            s.sym = 0;
        }
    }
    return out;
}

double ScratchKeycodes::last_use() const {
    double last = 0;
    for (const auto& s : slots_)
        if (s.sym != 0) last = std::max(last, s.used_at);
    return last;
}

}  // namespace pemiko::x11
