#include "core/line_rewrite.h"

#include <array>
#include <cmath>

#include "core/command_kinds.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

bool opens_block(EditorKind kind) {
    const CommandKindInfo* info = command_kind_info(kind);
    return info && info->opens_block;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string conditional_line(std::string_view name, std::string_view operation, std::string_view comparison) {
    return "If {{~" + std::string(name) + "~}} " + std::string(operation) + " ~" + std::string(comparison) +
           "~ {";
}

std::string assign_line(std::string_view name, std::string_view value) {
    return "Assign {{~" + std::string(name) + "~}}=" + std::string(value);
}

// A whole number as the coordinate boxes take it: an optional sign and at least one digit.
bool is_whole_number(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (!is_digit(c)) return false;
    return true;
}

// Digits with an optional point, as the wait box takes them: "5", "5.", ".5", "0.25".
bool is_plain_decimal(std::string_view text) {
    size_t digits = 0;
    size_t points = 0;
    for (char c : text) {
        if (is_digit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

std::string wait_line(double seconds) { return "Wait " + shortest_decimal(seconds); }

}  // namespace

std::string point_text(Coords point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// ----- Changing a row's kind -----

EditorKind kind_before_change(std::string_view line) {
    const EditorKind shown = editor_kind_of(line);
    if (shown == EditorKind::Unrecognised || shown == EditorKind::Empty || shown == EditorKind::Closing)
        return shown;
    return kind_by_first_word(line, to_lower(line), kKindChangeReading);
}

KindChange change_kind(std::string_view old_line, EditorKind new_kind) {
    const EditorKind old_kind = kind_before_change(old_line);
    const CommandKindInfo* picked = command_kind_info(new_kind);
    // A kind the command box does not offer leaves the row alone.
    if (old_kind == new_kind || !picked) return {true, std::string(old_line)};
    KindChange change;
    change.line = std::string(picked->line_start);
    if (picked->line_end == LineEnd::OldLine) change.line += old_line;
    if (picked->line_end == LineEnd::Point) {
        const CommandKindInfo* old_info = command_kind_info(old_kind);
        change.line += point_text(old_info && old_info->has_point ? coords_of(old_line) : kDefaultCoords);
    }
    change.insert_closing_line = picked->opens_block && !opens_block(old_kind);
    change.remove_old_closing_line = opens_block(old_kind) && !picked->opens_block;
    return change;
}

std::string loop_line_for_behavior(std::string_view behavior) {
    static const std::array<std::string_view, 4> lines = {
        "Loop forever {",
        "Loop multiple times 1 {",
        "Loop for each element in list [1`'`2`'`3`'`4`'`5] {",
        "Loop for each row in table [Name`'`ID`'`Country`'''`Tomas Brel`'`1111`'`UK`'''`Lena "
        "Voss`'`2222`'`US] {",
    };
    const auto& behaviors = loop_behaviors();
    for (size_t i = 0; i < behaviors.size(); ++i)
        if (behaviors[i] == behavior) return std::string(lines[i]);
    return {};
}

// ----- Rewriting a line from a widget -----

std::string mouse_choice_picked(std::string_view line, std::string_view choice) {
    static const std::array<std::array<std::string_view, 3>, 2> groups = {{
        {"Left", "Right", "Middle"},
        {"Click", "Press", "Release"},
    }};
    for (const auto& group : groups) {
        bool in_group = false;
        for (const auto word : group) in_group = in_group || (!word.empty() && word == choice);
        if (!in_group) continue;
        std::string out(line);
        for (const auto word : group)
            if (!word.empty() && word != choice) out = replace_all_ignoring_case(out, word, choice);
        return capitalise(out);
    }
    return std::string(line);
}

std::string with_coordinate(std::string_view line, Axis axis, std::string_view value) {
    const std::string typed = value.empty() ? std::string("0") : std::string(value);
    const size_t open = line.find('(');
    const size_t comma = line.find(',');
    const size_t close = comma == std::string_view::npos ? std::string_view::npos : line.find(')', comma);
    const bool has_pair = open != std::string_view::npos && comma != std::string_view::npos && open < comma &&
                          close != std::string_view::npos;
    if (has_pair) {
        if (axis == Axis::X)
            return std::string(line.substr(0, open + 1)) + typed + std::string(line.substr(comma));
        return std::string(line.substr(0, comma + 1)) + " " + typed + std::string(line.substr(close));
    }
    // No pair to edit in place: cut the broken one off and write a whole pair.
    const Coords shown = coords_of(line);
    const std::string x = axis == Axis::X ? typed : std::to_string(shown.x);
    const std::string y = axis == Axis::Y ? typed : std::to_string(shown.y);
    const std::string head = trim_right(line.substr(0, std::min(open, comma)));
    return head + (head.empty() ? "" : " ") + "(" + x + ", " + y + ")";
}

LineEdit coordinate_typed(std::string_view line, Axis axis, std::string_view box_text,
                          CoordinateRange range) {
    const std::string value = box_text.empty() ? std::string("0") : std::string(box_text);
    if (!is_whole_number(value)) return {std::string(line), "Invalid integer."};
    // The pair reader saturates, so a value beyond the integer range still compares correctly.
    const Coords probe = coords_of("(" + value + ", " + value + ")");
    if (probe.x < range.low || probe.x > range.high) {
        return {std::string(line), std::string("The ") + (axis == Axis::X ? "X" : "Y") + " range is " +
                                       std::to_string(range.low) + " to " + std::to_string(range.high) +
                                       " px."};
    }
    return {with_coordinate(line, axis, value), ""};
}

std::string duration_in_words(double seconds) {
    static const std::array<std::pair<long long, std::string_view>, 4> units = {{
        {86400, "days"},
        {3600, "hrs"},
        {60, "mins"},
        {1, "secs"},
    }};
    if (!(seconds >= 1)) return {};
    long long left = seconds >= 9.2e18 ? 9200000000000000000LL : static_cast<long long>(seconds);
    std::vector<std::string> parts;
    for (const auto& [size, name] : units) {
        const long long count = left / size;
        if (count == 0) continue;
        left -= count * size;
        const std::string_view unit = count == 1 ? name.substr(0, name.size() - 1) : name;
        parts.push_back(std::to_string(count) + " " + std::string(unit));
    }
    return join(parts, ", ");
}

WaitEdit wait_typed(std::string_view line, std::string_view box_text) {
    WaitEdit edit;
    if (box_text.empty()) {
        edit.line = "Wait 0";
        return edit;
    }
    const double seconds = float_in(box_text);
    if (!is_plain_decimal(box_text)) {
        edit.error = "Invalid number.";
        // The line follows the box while it shows the error, but never past the one-week limit.
        edit.line = seconds > kMaxWaitSeconds ? std::string(line) : wait_line(seconds);
        edit.limit_length = box_text != ".";
        return edit;
    }
    if (seconds > kMaxWaitSeconds) {
        edit.error = "The max wait time is one week.";
        edit.line = std::string(line);
        return edit;
    }
    if (seconds > 60) edit.duration = duration_in_words(seconds);
    edit.line = wait_line(seconds);
    return edit;
}

std::string type_text_line(std::string_view text) { return "Type:" + with_line_break_marks(text); }

std::string comment_line(std::string_view text) { return "#" + with_line_break_marks(text); }

std::string key_picked(std::string_view line, std::string_view key) {
    return replace_all(line, field_of(line, 1), key);
}

std::string key_action_picked(std::string_view line, std::string_view action) {
    return replace_all(line, field_of(line, 2), action);
}

std::string hotkey_line(const std::vector<std::string>& picked) {
    std::vector<std::string> names;
    for (const auto& name : eliminate_duplicates(picked))
        if (!name.empty()) names.push_back(name);
    return "Hotkey " + join(names, " + ");
}

std::string assign_name_typed(std::string_view line, std::string_view name) {
    if (name.empty()) return std::string(line);
    return assign_line(name, assignment_variable_value_in(line));
}

std::string assign_value_typed(std::string_view line, std::string_view value) {
    return assign_line(first_variable_name_in(line), with_line_break_marks(value));
}

std::string conditional_name_typed(std::string_view line, std::string_view name) {
    // "If {{~~}} ..." reads back as no command at all.
    if (name.empty()) return std::string(line);
    return conditional_line(name, conditional_operation_in(line, conditional_operations()),
                            conditional_comparison_as_written(line));
}

std::string conditional_operation_picked(std::string_view line, std::string_view operation) {
    return conditional_line(first_variable_name_in(line), operation, conditional_comparison_as_written(line));
}

std::string conditional_comparison_typed(std::string_view line, std::string_view comparison) {
    return conditional_line(first_variable_name_in(line),
                            conditional_operation_in(line, conditional_operations()),
                            with_line_break_marks(comparison));
}

std::string multiple_times_count_typed(std::string_view count) {
    return "Loop multiple times " + with_line_break_marks(count) + " {";
}

std::string coordinate_box_text_on_leave(std::string_view box_text) {
    return std::to_string(loop_count_in(box_text));
}

}  // namespace pemiko
