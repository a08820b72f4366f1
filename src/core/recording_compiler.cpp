/*
 * Compiles raw recorded event lines in three passes. A Walk visits each raw line once and pairs
 * presses with releases into taps, typed text or hotkeys, tracking the keys held; each produced
 * line is wrapped in the separator, renamed to the editor's key names and appended to one string.
 * That string is split back into lines, runs of equal left clicks become triple and then double
 * clicks, and consecutive typing lines are joined.
 */
#include "core/recording_compiler.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/line_language.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

// Every line a step produces is wrapped in this marker; the steps' texts are joined and split
// at it afterwards, so that one step can produce zero, one or two lines.
constexpr std::string_view kSeparator = "```8729164788```";

constexpr double kHoverWait = 0.5;
// Largest summed horizontal and vertical pointer movement, in pixels, that still lets a press and
// a release count as one tap.
constexpr long long kTapDistance = 10;
// Only this many leading characters of the two lines, with their action words removed, must agree
// before positions are compared.
constexpr size_t kTapPrefixLength = 12;

constexpr std::array<std::string_view, 23> kSymbols = {"[",  "@", "_", "!", "#", "$", "%", "^",
                                                       "&",  "*", "(", ")", "<", ">", "?", "/",
                                                       "\\", "|", "}", "{", "~", ":", "]"};

struct KeyRename {
    std::string_view written;
    std::vector<std::string_view> replaced;
};

// Applied in this order; the three volume names keep their trailing blank, which the editor and
// the engine both accept.
const std::vector<KeyRename>& key_renames() {
    static const std::vector<KeyRename> table = {
        {"ctrl", {"ctrl_l", "ctrl_r"}},
        {"alt", {"alt_gr", "alt_l", "alt_r"}},
        {"shift", {"shift_l", "shift_r"}},
        {"win", {"cmd_l", "cmd_r", "cmd"}},
        {"pageup", {"page_up"}},
        {"pagedown", {"page_down"}},
        {"del", {"delete"}},
        {"prntscrn", {"print_screen"}},
        {"scrolllock", {"scroll_lock"}},
        {"playpause", {"media_play_pause"}},
        {"nexttrack", {"media_next"}},
        {"prevtrack", {"media_previous"}},
        {"volumemute ", {"media_volume_mute"}},
        {"volumedown ", {"media_volume_down"}},
        {"volumeup ", {"media_volume_up"}},
    };
    return table;
}

// Every name the table replaces holds "_", "cmd" or "delete"; most steps hold none of them.
bool may_need_renaming(std::string_view text) {
    return text.find('_') != std::string_view::npos || contains(text, "cmd") || contains(text, "delete");
}

// Rows run in table order, so "cmd_l" and "cmd_r" are replaced before the bare "cmd" could turn
// them into "win_l" and "win_r".
std::string rename_keys(std::string text) {
    if (!may_need_renaming(text)) return text;
    for (const auto& row : key_renames())
        for (const auto name : row.replaced)
            if (contains(text, name)) text = replace_all(text, name, row.written);
    return text;
}

void emit(std::string& out, std::string_view line) {
    out += kSeparator;
    out += line;
    out += kSeparator;
}

std::string point_text(const Coords& c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// The second blank-separated word, "" when the line has none.
std::string second_word(std::string_view line) {
    const size_t first = line.find(' ');
    if (first == std::string_view::npos) return {};
    const size_t second = line.find(' ', first + 1);
    return std::string(line.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Case-insensitive search for a lower-case ASCII needle.
size_t find_ignoring_case(std::string_view haystack, std::string_view needle, size_t from = 0) {
    if (needle.size() > haystack.size()) return std::string_view::npos;
    for (size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && ascii_lower(haystack[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

std::string remove_ignoring_case(std::string_view text, std::string_view needle) {
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = find_ignoring_case(text, needle, pos)) != std::string_view::npos;) {
        out.append(text.substr(pos, hit - pos));
        pos = hit + needle.size();
    }
    out.append(text.substr(pos));
    return out;
}

long long abs_difference_capped(long long a, long long b) {
    // The subtraction runs in 128 bits so extreme coordinates cannot overflow, and each axis is
    // capped at 11 so the sum stays small; a capped axis already exceeds the tap distance.
    const __int128 d = static_cast<__int128>(a) - b;
    const __int128 m = d < 0 ? -d : d;
    return m > kTapDistance + 1 ? kTapDistance + 1 : static_cast<long long>(m);
}

// A press followed by its own release: the same line apart from the action word, or, for a
// line with a position, the same button or key with the pointer moved by at most 10 pixels.
bool is_tap(const std::string& current, const std::string& next) {
    // Removing the action words turns "Key a press" and "Key a release" into the same text, "Key a
    // ".
    const std::string p = contains(current, "press") ? replace_all(current, "press", "") : current;
    const std::string r = contains(next, "release") ? replace_all(next, "release", "") : next;
    if (p == r) return true;
    if (std::string_view(p).substr(0, kTapPrefixLength) != std::string_view(r).substr(0, kTapPrefixLength))
        return false;
    if (!contains(current, "(") || !contains(current, ")")) return false;
    const Coords a = coords_of(current);
    const Coords b = coords_of(next);
    // Example: a press at (100, 50) and a release at (104, 55) move 4 + 5 = 9 pixels, within 10,
    // so they form one click.
    return abs_difference_capped(a.x, b.x) + abs_difference_capped(a.y, b.y) <= kTapDistance;
}

bool is_symbol(std::string_view entry) {
    return std::find(kSymbols.begin(), kSymbols.end(), entry) != kSymbols.end();
}

bool holds(const std::vector<std::string>& list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// The three conditions over the keys currently held.
struct HeldKeys {
    bool all_single = false;
    bool all_letters = false;
    bool any_symbol = false;
};

// Shift is left out of the single-character and letter tests, and symbols out of the letter test
// while still setting any_symbol; a list holding only shift gives all_single false.
HeldKeys classify(const std::vector<std::string>& pressed) {
    HeldKeys h;
    bool any_non_shift = false, every_non_shift_single = true;
    bool any_candidate = false, every_candidate_letter = true;
    for (const auto& e : pressed) {
        if (is_symbol(e)) h.any_symbol = true;
        if (e == "shift") continue;
        any_non_shift = true;
        if (code_point_count(e) != 1) every_non_shift_single = false;
        if (is_symbol(e)) continue;
        any_candidate = true;
        if (!is_single_letter(e) && e != "space") every_candidate_letter = false;
    }
    // Both flags need at least one counted key, so an empty list leaves all three false.
    h.all_single = any_non_shift && every_non_shift_single;
    h.all_letters = any_candidate && every_candidate_letter;
    return h;
}

// Carries the held keys in pressed_ from step to step, and a flag that makes the next line, a
// release a tap used up, be skipped.
class Walk {
public:
    explicit Walk(const std::vector<std::string>& raw) : raw_(raw) {}

    std::string run() {
        std::string all;
        size_t expected = 0;
        for (const auto& line : raw_) expected += line.size() + 2 * kSeparator.size();
        all.reserve(expected + expected / 4);
        for (size_t i = 0; i < raw_.size(); ++i) {
            // This line was the release of a tap and was written together with its press.
            if (consumed_) {
                consumed_ = false;
                continue;
            }
            all += rename_keys(step(i));
        }
        return all;
    }

private:
    std::string step(size_t i) {
        const std::string& raw = raw_[i];
        // Left and right Shift are one key for pairing, so a shift_l press and a shift_r release
        // still match.
        const std::string line = contains(raw, "shift_")
                                     ? replace_all(replace_all(raw, "shift_l", "shift"), "shift_r", "shift")
                                     : raw;
        const std::string key = second_word(line);
        const bool has_next = i + 1 < raw_.size();
        std::string out;

        // A tap is only taken while nothing is held, so presses inside a combination keep their
        // place in pressed_; the tap test reads the raw lines.
        if (pressed_.empty() && has_next && is_tap(raw, raw_[i + 1])) {
            consumed_ = true;
            // Keys of more than one code point, such as "space", "enter" or the second word of a
            // mouse line, count as named; single characters are typed.
            const bool named = code_point_count(key) > 1;
            // A tapped left Control records a hover: move the pointer to the position on its line,
            // then pause.
            if (named && contains(line, "ctrl_l")) {
                emit(out, "Mouse-move to " + point_text(coords_of(raw)));
                emit(out, "Wait " + shortest_decimal(kHoverWait));
            } else if (key == "space") {
                // The trailing blank is the typed space; merge_typing_runs keeps it, and
                // compile_recording turns it back into a key tap when it stands alone.
                emit(out, "Type: ");
            } else if (named) {
                // Example: "Key enter press" becomes "Key enter tap", and a mouse press line
                // becomes its click line.
                emit(out, replace_all(raw, "press", contains(raw, "mouse") ? "click" : "tap"));
            } else {
                emit(out, "Type:" + key);
            }
        } else if (has_next && find_ignoring_case(raw_[i + 1], "wait") != std::string_view::npos) {
            emit(out, line);
        } else if (contains(line, "Key")) {
            if (contains(line, "press")) {
                on_press(i, line, key, out);
            } else if (contains(line, "release")) {
                on_release(i, line, key, out);
            } else {
                emit(out, line);  // neither press nor release: nothing to pair it with
            }
        } else {
            emit(out, line);
        }
        return out;
    }

    void on_press(size_t i, const std::string& line, const std::string& key, std::string& out) {
        const HeldKeys held = classify(pressed_);
        // A press on the last line has no release left to pair with, so it is written as it
        // stands.
        if (i + 1 == raw_.size()) {
            emit(out, line);
        } else if (held.all_letters && is_single_letter(key)) {
            std::string text = "Type:";
            for (const auto& e : pressed_) text += e;
            emit(out, text + key);
            pressed_.clear();
        } else if (!holds(pressed_, key)) {
            pressed_.push_back(key);
        }
    }

    void on_release(size_t i, const std::string& line, const std::string& key, std::string& out) {
        if (!holds(pressed_, key)) return;
        const HeldKeys held = classify(pressed_);
        // A combination is written when every held key is one character or more than one key is
        // held; a named key held alone takes the else branch.
        if (held.all_single || pressed_.size() > 1) {
            // A Hotkey line cannot name the plus key ("+" separates its names), so Shift with
            // "+" is typed like Shift with a symbol.
            const bool typed_with_shift = held.all_letters || held.any_symbol || holds(pressed_, "+");
            if (holds(pressed_, "shift") && held.all_single && typed_with_shift) {
                std::string text = "Type:";
                for (const auto& e : pressed_)
                    if (e != "shift") text += capitalise(e);
                emit(out, text);
            } else if (held.all_letters) {
                emit(out, "Type:" + join(pressed_, ""));
            } else {
                // Example: held "ctrl_l" and "c" are neither all single nor all letters, giving
                // "Hotkey ctrl_l + c", which rename_keys makes "Hotkey ctrl + c".
                emit(out, "Hotkey " + join(pressed_, " + "));
            }
            pressed_.clear();
        } else {
            // A lone Control release after other events is the tail of a combination that was
            // already written out.
            const bool orphan_ctrl = contains(line, "ctrl") && !(i > 0 && contains(raw_[i - 1], "ctrl"));
            if (!orphan_ctrl) emit(out, line);
        }
        std::erase(pressed_, key);
    }

    const std::vector<std::string>& raw_;
    std::vector<std::string> pressed_;
    bool consumed_ = false;
};

// Empty pieces are dropped, so the back-to-back separators between two lines, and a step that
// emitted nothing, leave no line.
std::vector<std::string> split_produced(std::string_view all, size_t expected_lines) {
    std::vector<std::string> lines;
    lines.reserve(expected_lines);
    size_t pos = 0;
    while (pos <= all.size()) {
        const size_t hit = all.find(kSeparator, pos);
        const size_t end = hit == std::string_view::npos ? all.size() : hit;
        if (end > pos) lines.emplace_back(all.substr(pos, end - pos));
        if (hit == std::string_view::npos) break;
        pos = hit + kSeparator.size();
    }
    return lines;
}

// Replaces `window` equal consecutive left clicks by one line of `label`.
std::vector<std::string> merge_left_clicks(std::vector<std::string> lines, size_t window,
                                           std::string_view label) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    size_t i = 0;
    while (i < lines.size()) {
        // A merge needs `window` lines left, the first a left click, and all of them equal to it;
        // the position is read from the first.
        bool merge = i + window <= lines.size() && contains(lines[i], "Left-mouse click");
        for (size_t k = 1; merge && k < window; ++k) merge = lines[i + k] == lines[i];
        if (merge) {
            out.push_back(std::string(label) + " at " + point_text(coords_of(lines[i])));
            i += window;
        } else {
            out.push_back(std::move(lines[i]));
            ++i;
        }
    }
    return out;
}

std::vector<std::string> merge_typing_runs(std::vector<std::string> lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    size_t i = 0;
    while (i < lines.size()) {
        size_t end = i;
        while (end < lines.size() && contains(lines[end], "Type:")) ++end;
        if (end - i >= 2) {
            std::string text = "Type:";
            // Each line's "type:" is removed regardless of case and the rest joined: "Type:a",
            // "Type: " and "Type:b" give "Type:a b".
            for (size_t k = i; k < end; ++k) text += remove_ignoring_case(lines[k], "type:");
            out.push_back(std::move(text));
            i = end;
        } else {
            out.push_back(std::move(lines[i++]));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> compile_recording(const std::vector<std::string>& raw_lines) {
    std::vector<std::string> lines = split_produced(Walk(raw_lines).run(), raw_lines.size());
    // Triples are merged before doubles, so three equal clicks are not read as a double plus a
    // single.
    lines = merge_left_clicks(std::move(lines), 3, "Triple-click");
    lines = merge_left_clicks(std::move(lines), 2, "Double-click");
    lines = merge_typing_runs(std::move(lines));
    for (auto& line : lines)
        if (line == "Type: ") line = "Key space tap";
    return lines;
}

}  // namespace pemiko
