/*
 * Executes a workflow line by line through the input synthesiser and the clock. run reads every
 * line once, records where each block ends, and walks the lines with lines_should_be_executed_ as
 * a skip mask. Each executed line returns the range it covered, which is then disabled, so loop
 * bodies and the bodies of false conditionals are not run again by the outer walk. Loops rerun
 * their bodies through execute_loop_block_lines, which first re-enables the body. keep_running_ is
 * the stop flag shared with abort, and held keys and buttons are tracked under held_mutex_ so that
 * a stop can release them.
 */
#include "core/interpreter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/block_structure.h"
#include "core/text_util.h"
#include "platform/api/clock.h"

namespace pemiko {

namespace {

// Every run sleeps this long before its first line.
constexpr double kStartDelay = 0.5;
// Long real waits are slept in these slices, 20 per second, so a stop or the fail-safe corner is
// noticed within one slice.
constexpr double kWaitSlice = 0.05;
// Coordinates outside the int range are pinned to its limits: 3000000000 becomes INT_MAX.
int clamp_to_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

Point point_of(const Coords& c) { return {clamp_to_int(c.x), clamp_to_int(c.y)}; }

std::string variable_reference(std::string_view name) { return "{{~" + std::string(name) + "~}}"; }

}  // namespace

// Only "Equals" trims both sides, so " 5" against "5" is equal and also "Not equal to". "Is in"
// swaps the roles used by "Contains". The four comparisons go through float_in, and an unknown
// operation is false.
bool condition_holds(std::string_view operation, std::string_view v, std::string_view c) {
    if (operation == "Equals") return trim(v) == trim(c);
    if (operation == "Not equal to") return v != c;
    if (operation == "Contains") return v.find(c) != std::string_view::npos;
    if (operation == "Is in") return c.find(v) != std::string_view::npos;
    if (operation == ">") return float_in(v) > float_in(c);
    if (operation == "<") return float_in(v) < float_in(c);
    if (operation == ">=") return float_in(v) >= float_in(c);
    if (operation == "<=") return float_in(v) <= float_in(c);
    return false;
}

LoopKind loop_kind_of(const EngineLine& read, std::string_view line) {
    switch (read.loop) {
        case EngineLoopBehavior::MultipleTimes:
            return LoopKind::MultipleTimes;
        case EngineLoopBehavior::ForEachElement:
            return LoopKind::ForEachElement;
        case EngineLoopBehavior::ForEachRow:
            return LoopKind::ForEachRow;
        case EngineLoopBehavior::None:
            break;
    }
    // The editor writes "Loop forever {"; it runs until the run is stopped.
    return contains(to_lower(line), "forever") ? LoopKind::Forever : LoopKind::None;
}

// Nothing means unbounded. A negative count gives 0, and ForEachRow counts the rows after the
// first: three rows give two passes, matching loop_line, which starts at row 1.
std::optional<long long> loop_iteration_count(std::string_view line) {
    const EngineLine read = engine_read(line);
    switch (loop_kind_of(read, line)) {
        case LoopKind::None:
            return 0;
        case LoopKind::Forever:
            return std::nullopt;
        case LoopKind::MultipleTimes:
            return std::max(read.count, 0LL);
        case LoopKind::ForEachElement:
            return static_cast<long long>(read.list.size());
        case LoopKind::ForEachRow:
            return read.table.rows.empty() ? 0 : static_cast<long long>(read.table.rows.size() - 1);
    }
    return 0;
}

Interpreter::Interpreter(InputSynth& synth, Clock& clock, ExecutionOptions options, VariableSources sources,
                         std::vector<std::string> release_keys)
    : synth_(synth),
      clock_(clock),
      options_(options),
      sources_(std::move(sources)),
      release_keys_(std::move(release_keys)) {
    // Set before the worker starts so that an abort that comes before `run` is not lost.
    keep_running_ = true;
}

std::optional<RunOutcome> Interpreter::run(std::vector<std::string> lines) {
    const Size screen = synth_.screen_size();
    // The screen diagonal, about 2203 pixels for 1920 by 1080. A drag release lengthens its
    // movement by the distance dragged divided by this.
    drag_duration_scale_ = std::hypot(static_cast<double>(screen.width), static_cast<double>(screen.height));
    BlockStructure blocks = block_structure_of(lines);
    if (blocks.too_deep) throw std::runtime_error(too_deep_message(*blocks.too_deep + 1));
    lines_to_execute_ = std::move(lines);
    read_lines_.clear();
    read_lines_.reserve(lines_to_execute_.size());
    // Each line is read once here, and execute_at uses these readings instead of reading the line
    // again.
    for (const auto& line : lines_to_execute_) read_lines_.push_back(engine_read(line));
    // A block without a closing line ends after the last line.
    for (auto& end : blocks.ends)
        if (end < 0) end = static_cast<long>(lines_to_execute_.size());
    block_ends_ = std::move(blocks.ends);
    synth_.set_pause(options_.pause);
    mouse_down_coords_ = {0, 0};
    variables_.clear();
    // Producers are called at each use, so these variables report the state at the moment a line
    // mentions them. With no source set they read "False" and "".
    variables_["internet.conn"] = Producer([this] {
        return sources_.internet_connected && sources_.internet_connected() ? std::string("True")
                                                                            : std::string("False");
    });
    variables_["clipboard.value"] =
        Producer([this] { return sources_.clipboard ? sources_.clipboard().value_or("") : std::string(); });

    clock_.sleep(kStartDelay);

    const long n = static_cast<long>(lines_to_execute_.size());
    // Every line starts enabled, and after each top-level line the range it covered is disabled. A
    // loop header at 2 whose block ends at 6 returns {2, 6}, so rows 2 to 5 are cleared and its
    // body is not run again.
    lines_should_be_executed_.assign(lines_to_execute_.size(), 1);
    try {
        for (long i = 0; i < n; ++i) {
            if (!keep_running_) break;
            if (!lines_should_be_executed_[i]) continue;
            const auto [s, e] = execute_at(i);
            set_flags(s, e, false);
        }
    } catch (const FailSafe&) {
        keep_running_ = false;
        return RunOutcome::FailSafe;
    }
    // A stopped run reports no outcome.
    if (!keep_running_) return std::nullopt;
    return RunOutcome::Completed;
}

Interpreter::Range Interpreter::execute_line(const std::string& line, long index) {
    return execute_read_line(engine_read(line), line, index);
}

// execute_line reads the given text afresh, while execute_at reuses the reading made by run and so
// needs an index within the lines being run.
Interpreter::Range Interpreter::execute_at(long index) {
    return execute_read_line(read_lines_[index], lines_to_execute_[index], index);
}

// Every line except a loop reports the range {index, index + 1}; a loop reports its whole block.
Interpreter::Range Interpreter::execute_read_line(const EngineLine& read, const std::string& line,
                                                  long index) {
    const double p = options_.pause;
    switch (read.kind) {
        case EngineKind::Empty:
        case EngineKind::Comment:
        case EngineKind::None:
            break;
        case EngineKind::Type:
            type_line(read);
            break;
        case EngineKind::Wait:
            wait_line(read.seconds);
            break;
        case EngineKind::Hotkey:
            synth_.hotkey(read.hotkey_names);
            clock_.sleep(p);
            break;
        case EngineKind::Key:
            // An action other than tap, press or release sends nothing but still pauses.
            if (read.action == "tap") {
                synth_.key_tap(read.key_name);
            } else if (read.action == "press") {
                // Counted before the press: a stop during its pause must release it.
                note_held(read.key_name, true);
                // A press that the synthesiser reports as failed is no longer counted as held.
                if (!synth_.key_down(read.key_name)) note_held(read.key_name, false);
            } else if (read.action == "release") {
                synth_.key_up(read.key_name);
                note_held(read.key_name, false);
            }
            clock_.sleep(p);
            break;
        case EngineKind::MouseMove:
            synth_.move_to(point_of(read.point), options_.mouse_duration);
            break;
        case EngineKind::DoubleClick:
        case EngineKind::TripleClick:
            synth_.click(point_of(read.point), options_.mouse_duration, MouseButton::Left,
                         read.kind == EngineKind::DoubleClick ? 2 : 3);
            break;
        case EngineKind::MouseButton:
            mouse_button_line(read);
            break;
        // The value is taken from the whole line after its references are replaced, so an
        // assignment can read other variables or the one it sets.
        case EngineKind::Assign:
            // A line whose markers are out of order names no variable; it assigns nothing.
            if (!read.variable.empty())
                variables_[read.variable] = assignment_variable_value_in(line_with_vars_replaced(line));
            break;
        case EngineKind::Conditional:
            conditional_line(read, line, index);
            break;
        case EngineKind::Loop:
            return loop_line(read, line, index);
    }
    return {index, index + 1};
}

void Interpreter::type_line(const EngineLine& read) {
    // The facility pause (p) after the whole text is the line's wait; a stop is noticed between
    // the groups of characters.
    synth_.type_text(line_with_vars_replaced(read.text), options_.type_interval,
                     [this] { return keep_running_.load(); });
}

void Interpreter::wait_line(double seconds) {
    // Negative times wait nothing (rounding them down would make a negative wait sleep).
    if (!(seconds > 0)) return;
    // On a real clock, 2.3 seconds become 40 slices of 0.05 s, each checking for a stop and the
    // corner, followed by 0.3 s. A virtual clock sleeps 2 and then 0.3. The fraction is slept even
    // after a stop, and a NaN time fails the test above.
    const double whole = std::floor(seconds);
    if (clock_.is_virtual()) {
        // Summing billions of slices would take minutes and drift by seconds.
        if (keep_running_) clock_.sleep(whole);
    } else {
        const double slices = 20 * whole;
        for (double k = 0; k < slices; ++k) {
            if (!keep_running_) break;
            clock_.sleep(kWaitSlice);
            // The corner must stop a long wait too, not only the operation after it.
            if (synth_.fail_safe() && synth_.pointer_position() == Point{0, 0}) throw FailSafe();
        }
    }
    clock_.sleep(seconds - whole);
}

void Interpreter::mouse_button_line(const EngineLine& read) {
    // Any other name falls back to the left button.
    const MouseButton button = read.mouse_button == "right"    ? MouseButton::Right
                               : read.mouse_button == "middle" ? MouseButton::Middle
                                                               : MouseButton::Left;
    const Point to = point_of(read.point);
    if (read.action == "click") {
        synth_.click(to, options_.mouse_duration, button, 1);
    } else if (read.action == "press") {
        // Counted as held before the press: a stop may come during its pause.
        note_button_held(button, true);
        synth_.mouse_down(to, options_.mouse_duration, button);
        // Reset to (0, 0) at the start of each run, so a release with no press before it measures
        // its distance from the origin.
        mouse_down_coords_ = to;
    } else if (read.action == "release") {
        const double distance = std::hypot(static_cast<double>(to.x) - mouse_down_coords_.x,
                                           static_cast<double>(to.y) - mouse_down_coords_.y);
        // Pressing at (0, 0) and releasing at (300, 400) covers 500 pixels. On a 1920 by 1080
        // screen that adds about 0.227 s, so with a mouse duration of 0.5 the move takes about
        // 0.477 s.
        const double spread = drag_duration_scale_ > 0 ? distance / drag_duration_scale_ : 0;
        synth_.move_to(to, 0.5 * options_.mouse_duration + spread);
        synth_.mouse_up(button);
        note_button_held(button, false);
        clock_.sleep(0.5 * options_.mouse_duration);
    }
}

void Interpreter::conditional_line(const EngineLine& read, const std::string& line, long index) {
    // An unknown variable stays as its reference text, so v is then that reference itself.
    const std::string v = line_with_vars_replaced(variable_reference(read.variable));
    const std::string op = conditional_operation_in(line, conditional_operations());
    const std::string c = conditional_comparison_in(line_with_vars_replaced(line));
    // A false condition disables the lines from the header to the block end, so the outer walk
    // skips the body. A true condition leaves the body enabled, and it runs in order.
    if (!condition_holds(op, v, c)) set_flags(index, block_end(index), false);
}

Interpreter::Range Interpreter::loop_line(const EngineLine& read, const std::string& line, long index) {
    const long end = block_end(index);
    // The returned range {index, end} makes the caller disable the block once the loop has run it.
    switch (loop_kind_of(read, line)) {
        case LoopKind::None:
            break;
        case LoopKind::Forever:
            while (keep_running_) execute_loop_block_lines(index, end);
            break;
        case LoopKind::MultipleTimes:
            // Repeating a block that does nothing changes nothing, however often it is asked for.
            if (block_does_nothing(index, end)) break;
            for (long long k = 0; k < read.count && keep_running_; ++k) execute_loop_block_lines(index, end);
            break;
        case LoopKind::ForEachElement:
            for (const auto& element : read.list) {
                if (!keep_running_) break;
                // The last element stays in loop.list.var after the loop ends.
                variables_["loop.list.var"] = element;
                execute_loop_block_lines(index, end);
            }
            break;
        case LoopKind::ForEachRow: {
            const LoopTableData& table = read.table;
            for (std::size_t r = 1; r < table.rows.size(); ++r) {
                if (!keep_running_) break;
                const auto cells = split(table.rows[r], kListSeparator);
                // Extra cells are ignored, and a column with no cell in this row keeps its earlier
                // value.
                for (std::size_t k = 0; k < std::min(cells.size(), table.columns.size()); ++k)
                    variables_["loop.table." + table.columns[k]] = cells[k];
                execute_loop_block_lines(index, end);
            }
            break;
        }
    }
    return {index, end};
}

void Interpreter::execute_loop_block_lines(long header, long end) {
    // Re-enables the lines from the header to the end, undoing what the previous pass or a false
    // conditional inside it disabled. Each executed line then clears from the header to the end of
    // its range, so a nested loop's block is not run twice.
    set_flags(header, end, true);
    for (long j = header + 1; j < end; ++j) {
        if (!keep_running_) break;
        if (!lines_should_be_executed_[j]) continue;
        const auto [s, e] = execute_at(j);
        (void)s;
        set_flags(header, e, false);
    }
}

// True when the body holds only empty, comment or unrecognised lines, or no lines at all.
bool Interpreter::block_does_nothing(long header, long end) const {
    for (long j = header + 1; j < end; ++j) {
        const EngineKind kind = read_lines_[j].kind;
        if (kind != EngineKind::Empty && kind != EngineKind::Comment && kind != EngineKind::None)
            return false;
    }
    return true;
}

void Interpreter::set_flags(long from, long to, bool value) {
    const long n = static_cast<long>(lines_should_be_executed_.size());
    // Both bounds are clamped to the flag list, and an empty or reversed range changes nothing.
    from = std::max(from, 0L);
    to = std::min(to, n);
    if (from < to)
        std::fill(lines_should_be_executed_.begin() + from, lines_should_be_executed_.begin() + to, value);
}

long Interpreter::block_end(long index) {
    // Inside the run's lines the precomputed end is used, where unclosed blocks already end at the
    // line count. Other indices ask block_end_index, and its -1 is mapped to the same count.
    if (index >= 0 && index < static_cast<long>(block_ends_.size())) return block_ends_[index];
    const long end = block_end_index(lines_to_execute_, index);
    return end < 0 ? static_cast<long>(lines_to_execute_.size()) : end;
}

std::string Interpreter::line_with_vars_replaced(std::string_view line) {
    std::string out(line);
    // Names with no variable are left in place as written.
    for (const auto& name : variable_names_in(line)) {
        const auto it = variables_.find(name);
        if (it == variables_.end()) continue;
        // A producer is called afresh for every mention, even when the first call already
        // replaced every occurrence.
        const std::string value = std::holds_alternative<std::string>(it->second)
                                      ? std::get<std::string>(it->second)
                                      : std::get<Producer>(it->second)();
        const std::string reference = variable_reference(name);
        if (value.size() > reference.size()) {
            // Values that feed on themselves double with each line; stop before memory runs out.
            const double grown =
                static_cast<double>(out.size()) + static_cast<double>(occurrences(out, reference)) *
                                                      static_cast<double>(value.size() - reference.size());
            // Only a value longer than its reference can grow the line: 100 bytes holding two
            // 7-byte references, each replaced by a 57-byte value, would grow to 200 bytes.
            if (grown > static_cast<double>(kMaxValueBytes)) throw ValueTooLarge();
        }
        out = replace_all(out, reference, value);
    }
    return out;
}

// Nothing for an unknown name; a producer is called for its current value.
std::optional<std::string> Interpreter::variable_text(const std::string& name) {
    const auto it = variables_.find(name);
    if (it == variables_.end()) return std::nullopt;
    if (std::holds_alternative<std::string>(it->second)) return std::get<std::string>(it->second);
    return std::get<Producer>(it->second)();
}

void Interpreter::note_held(const std::string& key, bool held) {
    // The worker notes keys while abort may read them from another thread, so both go through the
    // shared lock.
    std::lock_guard lock(held_mutex_);
    if (held)
        held_keys_.insert(key);
    else
        held_keys_.erase(key);
}

void Interpreter::note_button_held(MouseButton button, bool held) {
    std::lock_guard lock(held_mutex_);
    if (held)
        held_buttons_.insert(button);
    else
        held_buttons_.erase(button);
}

void Interpreter::abort() {
    // The flag is cleared before the release so the worker's loops end at their next check.
    // add_held skips keys that release_keys_ already lists.
    keep_running_ = false;
    // Keys and buttons this run pressed and left down would stay stuck on the desktop after the
    // stop; they are released with the special keys and the left button. No facility pause and
    // no fail-safe: the caller is usually the GUI thread, which must not wait.
    std::vector<std::string> keys = release_keys_;
    std::vector<MouseButton> buttons{MouseButton::Left};
    add_held(keys, buttons);
    synth_.release_now(keys, buttons);
}

// Releases only what this run noted as held, with no extra special keys and no left button.
void Interpreter::release_what_the_run_holds() {
    std::vector<std::string> keys;
    std::vector<MouseButton> buttons;
    add_held(keys, buttons);
    synth_.release_now(keys, buttons);
}

// Appends what the run holds without repeating entries that the caller's lists already contain.
void Interpreter::add_held(std::vector<std::string>& keys, std::vector<MouseButton>& buttons) {
    std::lock_guard lock(held_mutex_);
    for (const auto& key : held_keys_)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    for (const auto button : held_buttons_)
        if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) buttons.push_back(button);
}

}  // namespace pemiko
