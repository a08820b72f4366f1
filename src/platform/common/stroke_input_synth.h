#pragma once
// The key operations of a device synthesiser. `Stroke` is the backend's record of one key: what
// pressing it sends, and what releasing it sends in reverse.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_vocabulary.h"
#include "core/text_util.h"
#include "platform/common/device_input_synth.h"

namespace pemiko {

template <class Stroke>
class StrokeInputSynth : public DeviceInputSynth {
public:
    bool key_tap(std::string_view name) final {
        return operate_on(name, [&](const Stroke& s) {
            send_stroke(s, true);
            send_stroke(s, false);
        });
    }

    bool key_down(std::string_view name) final {
        return operate_on(name, [&](const Stroke& s) {
            send_stroke(s, true);
            mark_held(s, true);
            held_[held_name(name)] = s;
        });
    }

    bool key_up(std::string_view name) final {
        return operate([&] { return release_key(name); });
    }

    void release_now(const std::vector<std::string>& keys, const std::vector<MouseButton>& buttons) final {
        std::lock_guard lock(mutex_);
        for (const auto& name : keys) release_key(name);
        for (const auto button : buttons) send_button(button, false);
        end_operation();
    }

    bool hotkey(const std::vector<std::string>& names) final {
        bool all_known = true;
        operate([&] {
            std::vector<Stroke> strokes;
            for (const auto& n : names) {
                if (auto s = stroke_for_name(n))
                    strokes.push_back(*s);
                else
                    all_known = false;
            }
            for (const auto& s : strokes) send_stroke(s, true);
            for (auto it = strokes.rbegin(); it != strokes.rend(); ++it) send_stroke(*it, false);
            return true;
        });
        return all_known;
    }

protected:
    using DeviceInputSynth::DeviceInputSynth;

    // Hooks, called with `mutex_` held. An unknown name gives no stroke.
    virtual std::optional<Stroke> stroke_for_name(std::string_view name) = 0;
    // Pressing sends the stroke in order; releasing sends it in reverse.
    virtual void send_stroke(const Stroke& s, bool down) = 0;
    // Releases the key alone, without the level modifiers pressing it took.
    virtual void release_key_only(const Stroke& s) = 0;
    // Told when key_down starts holding `s` and when key_up stops.
    virtual void mark_held(const Stroke&, bool) {}

    // Releases every key that key_down left held. Call with `mutex_` held.
    void release_all_held() {
        for (auto it = held_.rbegin(); it != held_.rend(); ++it) send_stroke(it->second, false);
    }

private:
    // Runs `act` as one operation on the stroke for `name`; an unknown name acts on nothing.
    template <class Act>
    bool operate_on(std::string_view name, Act act) {
        return operate([&] {
            const auto stroke = stroke_for_name(name);
            if (!stroke) return false;
            act(*stroke);
            return true;
        });
    }

    // Called with `mutex_` held.
    bool release_key(std::string_view name) {
        const auto it = held_.find(held_name(name));
        if (it != held_.end()) {
            send_stroke(it->second, false);
            mark_held(it->second, false);
            held_.erase(it);
            return true;
        }
        // Not pressed by us (or pressed by hand): release the key itself, no level modifiers.
        const auto stroke = stroke_for_name(name);
        if (!stroke) return false;
        release_key_only(*stroke);
        return true;
    }

    // Held strokes are filed under one spelling per key, so "ctrl" releases what "ctrl_l" pressed.
    static std::string held_name(std::string_view name) {
        if (auto key = named_key_from_name(name)) return "Key." + std::to_string(static_cast<int>(*key));
        return trim(name);
    }

    std::map<std::string, Stroke> held_;  // strokes pressed by key_down, by name
};

}  // namespace pemiko
