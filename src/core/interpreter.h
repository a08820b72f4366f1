#pragma once
// The execution engine: walks workflow lines and turns them into synthetic input through an
// InputSynth, sleeping through an injected Clock. It keeps the variable table, evaluates
// conditionals and runs loops. `run` is meant for one worker thread; `abort` and `stop` may be
// called from any other thread at any time.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/control_messages.h"
#include "core/line_language.h"
#include "platform/api/input_synth.h"

namespace pemiko {

class Clock;

// The longest text a line may become once its variables are replaced (16 MiB).
inline constexpr std::size_t kMaxValueBytes = std::size_t{16} << 20;

// Thrown out of `Interpreter::run` when a line would grow past kMaxValueBytes.
struct ValueTooLarge : std::runtime_error {
    ValueTooLarge()
        : std::runtime_error(
              "A line with variables grew past 16 MB, more than a run can hold, so the run stopped. "
              "Check the Assign lines that build the value up (\"pemiko-cli check\" points at them).") {}
};

struct ExecutionOptions {
    double pause = 0.01;        // p: after most lines, and the facility pause
    double mouse_duration = 0;  // seconds per pointer movement
    double type_interval = 0;   // seconds after each typed character
};

// Where the built-in variables come from; both are called each time the variable is used.
struct VariableSources {
    std::function<bool()> internet_connected;               // internet.conn
    std::function<std::optional<std::string>()> clipboard;  // clipboard.value
};

class Interpreter {
public:
    using Producer = std::function<std::string()>;
    using Value = std::variant<std::string, Producer>;
    // Half-open range of line indexes that one executed line covered.
    using Range = std::pair<long, long>;

    // `release_keys`: the keys `abort` releases, in order (the special-key table).
    Interpreter(InputSynth& synth, Clock& clock, ExecutionOptions options, VariableSources sources,
                std::vector<std::string> release_keys);

    // Runs the whole workflow. Returns how it ended (completed, or stopped by the fail-safe), or
    // nothing when the run was stopped by `abort` or `stop`. Throws std::runtime_error, before
    // any input, for a workflow it refuses (blocks nested deeper than kMaxBlockDepth).
    std::optional<RunOutcome> run(std::vector<std::string> lines);

    // Executes one line of the workflow being run (index into it) and returns the range of lines
    // it covered: (index, index + 1), or (index, end) for a Loop line whose closing line is end.
    Range execute_line(const std::string& line, long index);
    std::string line_with_vars_replaced(std::string_view line);

    // Stops the run after the current input operation and releases every key of the release
    // list, the left button and whatever the run holds, at once (no facility pause, no
    // fail-safe). Safe to call repeatedly, also after the run has ended.
    void abort();
    // Releases the keys and buttons that the run pressed and left down (for a run that ended by
    // itself); call it once `run` has returned.
    void release_what_the_run_holds();
    // Only stops the run; releases nothing.
    void stop() { keep_running_ = false; }
    bool keep_running() const { return keep_running_; }

    const std::map<std::string, Value>& variables() const { return variables_; }
    // The text a variable currently holds (a producer is called); nothing when unknown.
    std::optional<std::string> variable_text(const std::string& name);

private:
    Range execute_read_line(const EngineLine& read, const std::string& line, long index);
    void type_line(const EngineLine& read);
    void wait_line(double seconds);
    void mouse_button_line(const EngineLine& read);
    void conditional_line(const EngineLine& read, const std::string& line, long index);
    Range loop_line(const EngineLine& read, const std::string& line, long index);
    // One pass over a loop's body: the lines strictly between `header` and `end`.
    void execute_loop_block_lines(long header, long end);
    // Whether the lines strictly between `header` and `end` are all lines that do nothing.
    bool block_does_nothing(long header, long end) const;
    void set_flags(long from, long to, bool value);  // [from, to)
    long block_end(long index);
    Range execute_at(long index);
    // `after_release_list`: skip what abort() has just released already.
    // Adds to the lists what the run holds and they do not name yet.
    void add_held(std::vector<std::string>& keys, std::vector<MouseButton>& buttons);
    void note_held(const std::string& key, bool held);
    void note_button_held(MouseButton button, bool held);

    InputSynth& synth_;
    Clock& clock_;
    const ExecutionOptions options_;
    const VariableSources sources_;
    const std::vector<std::string> release_keys_;

    std::atomic<bool> keep_running_{false};
    std::vector<std::string> lines_to_execute_;
    std::vector<EngineLine> read_lines_;  // engine_read of each line, taken once per run
    std::vector<char> lines_should_be_executed_;
    std::vector<long> block_ends_;  // block_end() of every line, found once per run
    std::map<std::string, Value> variables_;
    Point mouse_down_coords_;
    double drag_duration_scale_ = 0;

    // What this run holds down, for `abort` on another thread.
    std::mutex held_mutex_;
    std::set<std::string> held_keys_;
    std::set<MouseButton> held_buttons_;
};

// Whether the condition of a Conditional line holds for the value v and the comparison c.
bool condition_holds(std::string_view operation, std::string_view v, std::string_view c);

// The number of iterations a Loop line can run, or nothing for a loop that runs until stopped.
// Used by `check` to find loops that never iterate.
enum class LoopKind { None, Forever, MultipleTimes, ForEachElement, ForEachRow };
LoopKind loop_kind_of(const EngineLine& read, std::string_view line);
std::optional<long long> loop_iteration_count(std::string_view line);

}  // namespace pemiko
