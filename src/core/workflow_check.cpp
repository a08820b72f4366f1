/*
 * Checks each line of a workflow without running it and collects plain-language problems for each
 * line. check_workflow reads every line with both the engine and the editor, then runs the
 * per-line checks. Two pieces of state are carried down the lines: a stack of open block headers,
 * for stray closings, over-deep nesting and unclosed blocks, and the estimated size of each
 * assigned variable. The result holds one LineCheck per input line, in order, numbered from
 * first_line_number.
 */
#include "core/workflow_check.h"

#include <cmath>
#include <map>
#include <regex>

#include "core/block_structure.h"
#include "core/interpreter.h"
#include "core/key_names.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// True when the point falls inside any display's half-open rectangle. Example: on a display at x 0
// with width 1920, x 1919 is inside and x 1920 is outside. The right and bottom edges are computed
// in long long.
bool inside_desktop(const Coords& p, const std::vector<DisplayRect>& displays) {
    for (const auto& d : displays)
        if (p.x >= d.x && p.y >= d.y && p.x < static_cast<long long>(d.x) + d.width &&
            p.y < static_cast<long long>(d.y) + d.height)
            return true;
    return false;
}

// Key lines are checked for an action word and a known key name. In Hotkey lines each name in the
// chord is checked, and empty names are reported once per line however many there are.
void check_key_names(const EngineLine& read, std::vector<std::string>& problems) {
    if (read.kind == EngineKind::Key) {
        if (read.action.empty())
            problems.push_back(
                "The line has no action word (tap, press or release), so it presses nothing. "
                "Add one, as in \"Key Enter Tap\".");
        if (!is_known_key_name(read.key_name))
            problems.push_back("The key name " + quoted(read.key_name) +
                               " is not in the key tables, so this line presses nothing. Use a name such as "
                               "\"enter\", \"pageup\", \"f5\" or \"a\".");
    }
    if (read.kind == EngineKind::Hotkey) {
        bool empty_reported = false;
        for (const auto& name : read.hotkey_names) {
            if (name.empty()) {
                if (!empty_reported)
                    problems.push_back(
                        "The Hotkey line has an empty key name (the plus key cannot be named "
                        "in a Hotkey line); that part presses nothing. Write the names joined "
                        "by \" + \", as in \"Hotkey Ctrl + S\".");
                empty_reported = true;
            } else if (!is_known_key_name(name)) {
                problems.push_back(
                    "The key name " + quoted(name) +
                    " is not in the key tables, so it is left out of the chord. Use a name such "
                    "as \"ctrl\", \"shift\", \"alt\" or \"s\".");
            }
        }
    }
}

void check_points(const EngineLine& read, const std::vector<DisplayRect>& displays,
                  std::vector<std::string>& problems) {
    // moves covers the lines that place the pointer. A button line without an action is reported
    // on its own, and its point is not checked.
    const bool moves = read.kind == EngineKind::MouseMove || read.kind == EngineKind::DoubleClick ||
                       read.kind == EngineKind::TripleClick ||
                       (read.kind == EngineKind::MouseButton && !read.action.empty());
    if (read.kind == EngineKind::MouseButton && read.action.empty())
        problems.push_back(
            "The mouse line has no action word (click, press or release), so it does nothing. "
            "Add one, as in \"Left-mouse click at (284, 531)\".");
    // When no display list is known, points are not checked.
    if (!moves || displays.empty() || inside_desktop(read.point, displays)) return;
    problems.push_back("The point (" + std::to_string(read.point.x) + ", " + std::to_string(read.point.y) +
                       ") lies outside the desktop, so the pointer cannot reach it. Use coordinates "
                       "within the screen.");
}

// Only loops with a known count of zero or less are reported, and the message depends on the loop
// kind that gave that count.
void check_loop(const EngineLine& read, const std::string& line, std::vector<std::string>& problems) {
    const auto count = loop_iteration_count(line);
    if (!count || *count > 0) return;
    switch (loop_kind_of(read, line)) {
        case LoopKind::MultipleTimes:
            problems.push_back("The loop's count is " + shortest_decimal(std::trunc(float_in(line))) +
                               ", so its block never runs. Give a count of 1 or more.");
            break;
        case LoopKind::ForEachElement:
            problems.push_back(
                "The loop's list has no \"[\" ... \"]\" around its elements, so its block never "
                "runs. Write the elements between brackets.");
            break;
        case LoopKind::ForEachRow:
            problems.push_back(
                "The loop's table has no rows after its header row, so its block never runs. "
                "Add rows to the table.");
            break;
        default:
            problems.push_back(
                "The loop names no behaviour the engine knows (\"multiple times\", \"for each "
                "element in list\", \"for each row in table\" or \"forever\"), so its block "
                "never runs.");
            break;
    }
}

void check_conditional(const EngineLine& read, const std::string& line, std::vector<std::string>& problems) {
    if (read.kind != EngineKind::Conditional) return;
    if (conditional_operation_in(line, conditional_operations()).empty())
        problems.push_back(
            "The condition has no operation the engine knows (Equals, Not equal to, Contains, "
            "Is in, >, <, >=, <=) between \"~}}\" and \"~\", so its block never runs.");
}

// Counts and waits past these are typing slips more often than intentions.
constexpr long long kLargestMeantCount = 1'000'000;
// One day in seconds, 86400.
constexpr double kLongestMeantWait = 24 * 60 * 60;

// Whether the first number of the line goes on with an exponent ("1e16"), which the line
// language does not read: only the digits before the "e" count.
bool first_number_has_exponent(const std::string& line) {
    // Group 2 is the exponent, which needs at least one digit after an optional sign. So "1e16"
    // matches it and "1e" does not. regex_search stops at the first number in the line.
    static const std::regex number(R"([+-]?(\d*\.\d+|\d+)([eE][+-]?\d)?)");
    std::smatch m;
    return std::regex_search(line, m, number) && m[2].matched;
}

void check_large_numbers(const EngineLine& read, const std::string& line,
                         std::vector<std::string>& problems) {
    const bool wait = read.kind == EngineKind::Wait;
    // Only Wait lines and "multiple times" loops carry a number that these limits apply to.
    const bool count = read.kind == EngineKind::Loop && read.loop == EngineLoopBehavior::MultipleTimes;
    if (!wait && !count) return;
    if (first_number_has_exponent(line))
        problems.push_back("The number is written with an exponent, which is not read: only " +
                           shortest_decimal(float_in(line)) + " counts. Write the number out in digits.");
    if (wait && read.seconds > kLongestMeantWait)
        problems.push_back("This wait lasts " + shortest_decimal(read.seconds) +
                           " seconds, more than a day. Check the number of seconds.");
    if (count && read.count > kLargestMeantCount)
        problems.push_back("The loop runs " + std::to_string(read.count) +
                           " times, more than a million. Check the count, or use \"Loop forever {\".");
}

// Follows the size each assignment gives its variable, top to bottom (loops are not repeated),
// to find the values that would grow past what a run accepts.
void check_value_growth(const EngineLine& read, const std::string& line, std::map<std::string, double>& sizes,
                        std::vector<std::string>& problems) {
    if (read.kind != EngineKind::Assign || read.variable.empty()) return;
    const std::string value = assignment_variable_value_in(line);
    // The estimate is the value's own length, with each reference to an already sized variable
    // replaced by that variable's size. Example: with a sized 10, the value "{{~a~}}{{~a~}}" is 14
    // characters with two 7-character references, so 14 + 2 × (10 − 7) = 20.
    double size = static_cast<double>(value.size());
    // Duplicates are removed because occurrences already counts every use. A variable not yet
    // sized keeps the literal length of its reference.
    for (const auto& name : eliminate_duplicates(variable_names_in(value))) {
        const auto known = sizes.find(name);
        if (known == sizes.end()) continue;
        const std::string reference = "{{~" + name + "~}}";
        size += static_cast<double>(occurrences(value, reference)) *
                (known->second - static_cast<double>(reference.size()));
    }
    // The size is stored even when too large, so later lines that use this variable are measured
    // from it. A reassignment replaces the earlier size.
    sizes[read.variable] = size;
    if (size > static_cast<double>(kMaxValueBytes))
        problems.push_back("This assignment makes a value of about " +
                           std::to_string(std::llround(size / 1e6)) +
                           " MB, more than the 16 MB a run allows, so the run stops here. Build the value "
                           "from fewer copies of other variables.");
}

}  // namespace

std::vector<LineCheck> check_workflow(const std::vector<std::string>& lines, long first_line_number,
                                      const std::vector<DisplayRect>& displays) {
    std::vector<LineCheck> result;
    result.reserve(lines.size());
    std::vector<std::size_t> open_blocks;
    std::map<std::string, double> value_sizes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        LineCheck c;
        c.line_number = first_line_number + static_cast<long>(i);
        c.text = line;
        const EngineLine read = engine_read(line);
        c.engine = read.kind;
        c.editor = editor_kind_of(line);

        // A line counts as unrecognised only when both readers reject it.
        if (c.engine == EngineKind::None && c.editor == EditorKind::Unrecognised)
            c.problems.push_back(
                "Neither the engine nor the editor recognises this line, so it does nothing. "
                "Check the command word, as in \"Left-mouse click at (284, 531)\", "
                "\"Type:text\" or \"Wait 0.5\".");
        check_key_names(read, c.problems);
        check_points(read, displays, c.problems);
        if (read.kind == EngineKind::Loop) check_loop(read, line, c.problems);
        check_large_numbers(read, line, c.problems);
        check_conditional(read, line, c.problems);
        check_value_growth(read, line, value_sizes, c.problems);

        // Each header's index is pushed. The depth problem is reported once, on the header that
        // first passes kMaxBlockDepth, because the test is for equality; deeper headers get no
        // message.
        if (is_block_header(line)) {
            open_blocks.push_back(i);
            if (static_cast<long>(open_blocks.size()) == kMaxBlockDepth + 1)
                c.problems.push_back(too_deep_message(c.line_number));
        } else if (is_closing_line(line)) {
            if (open_blocks.empty())
                c.problems.push_back(
                    "This \"}\" closes no block and does nothing. Remove it, or add the "
                    "block header it belongs to above it.");
            else
                open_blocks.pop_back();
        }
        result.push_back(std::move(c));
    }
    // Headers still open after the last line are reported on their own lines.
    for (const auto i : open_blocks)
        result[i].problems.push_back(
            "This block has no closing line, so it runs to the end of the workflow. "
            "Add a line \"}\" where the block should end.");
    return result;
}

}  // namespace pemiko
