/*
 * Reads and writes the parts of workflow lines by plain string scans: coordinates, numbers, loop
 * counts, {{~name~}} markers, conditional parts, bracketed loop lists and tables, line-break marks
 * and block structure. find_between is the shared search: the first open mark, then the nearest
 * close mark, never across a line break. The numeric readers saturate rather than overflow. Every
 * reader returns an empty or zero value instead of throwing when the line lacks the part.
 */
#include "core/line_language.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/text_util.h"

namespace pemiko {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }

struct Span {
    size_t begin = 0;
    size_t end = 0;
};

// The first text that follows `open` and runs up to the nearest following `close`, searched from
// `from`; a candidate whose text would hold a line break is passed over, as a lazy pattern that
// does not cross line breaks would.
std::optional<Span> find_between(std::string_view text, std::string_view open, std::string_view close,
                                 size_t from = 0) {
    // A failed candidate retries from one byte past its open mark, so a later open mark can still
    // pair. In "(a\n(b," with "(" and ",", the first candidate holds a break and is passed over,
    // and the second yields "b".
    while (from <= text.size()) {
        const size_t o = text.find(open, from);
        if (o == std::string_view::npos) return std::nullopt;
        const size_t begin = o + open.size();
        const size_t c = text.find(close, begin);
        if (c == std::string_view::npos) return std::nullopt;
        if (text.substr(begin, c - begin).find('\n') == std::string_view::npos) return Span{begin, c};
        from = o + 1;
    }
    return std::nullopt;
}

// Digits to a saturated long long: a run too long for the type gives the type's bound.
long long saturating_integer(std::string_view digits, bool negative) {
    constexpr auto max = std::numeric_limits<long long>::max();
    unsigned long long value = 0;
    bool overflow = false;
    for (char c : digits) {
        const unsigned d = static_cast<unsigned>(c - '0');
        // Stops before value * 10 + d would pass 2^63 (max + 1), so a negative run may reach
        // exactly 2^63.
        if (value > (static_cast<unsigned long long>(max) + 1 - d) / 10) {
            overflow = true;
            break;
        }
        value = value * 10 + d;
    }
    if (negative) {
        // For "-9223372036854775808" the value is 2^63, which is above max, so the minimum is
        // returned, and that is its exact value. Any longer run is clamped the same way.
        if (overflow || value > static_cast<unsigned long long>(max))
            return std::numeric_limits<long long>::min();
        return -static_cast<long long>(value);
    }
    if (overflow || value > static_cast<unsigned long long>(max)) return max;
    return static_cast<long long>(value);
}

// The first run of digits, with a sign right before it, as a saturated integer; 0 without digits.
long long first_integer_in(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!is_digit(text[i])) continue;
        size_t end = i;
        while (end < text.size() && is_digit(text[end])) ++end;
        // Only a minus directly before the digits counts: "x=-12" gives -12, "- 12" gives 12 and
        // "abc" gives 0.
        const bool negative = i > 0 && text[i - 1] == '-';
        return saturating_integer(text.substr(i, end - i), negative);
    }
    return 0;
}

// Converts a matched number ("-12", ".5", "+3.25"); a value beyond the double range gives the
// largest finite double so that nothing downstream meets an infinity.
double to_double(std::string_view number) {
    bool negative = false;
    // The sign is stripped here because std::from_chars does not accept a leading plus.
    if (!number.empty() && is_sign(number.front())) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // An out-of-range result is classed by its whole part. A nonzero digit before the point means
    // too large, giving the largest finite double; otherwise it is an underflow, giving 0.
    if (ec == std::errc::result_out_of_range) {
        const size_t point = number.find('.');
        const std::string_view whole = number.substr(0, point);
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        value = large ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc{}) {
        value = 0;
    }
    return negative ? -value : value;
}

std::string_view bracket_content(std::string_view line, bool& found) {
    const size_t open = line.find('[');
    const size_t close = line.rfind(']');
    // The content runs from the first "[" to the last "]", so nested or repeated brackets stay
    // inside it.
    found = open != std::string_view::npos && close != std::string_view::npos && close > open;
    if (!found) return {};
    return line.substr(open + 1, close - open - 1);
}

}  // namespace

const std::vector<std::string>& conditional_operations() {
    static const std::vector<std::string> ops = {"Equals", "Not equal to", "Contains", "Is in", ">",
                                                 "<",      ">=",           "<="};
    return ops;
}

const std::vector<std::string>& loop_behaviors() {
    static const std::vector<std::string> behaviors = {"Forever", "Multiple times",
                                                       "For each element in list", "For each row in table"};
    return behaviors;
}

Coords coords_of(std::string_view line) {
    Coords point;
    const size_t open = line.find('(');
    if (open != std::string_view::npos) {
        // x is the first integer between the first "(" and the next ",". y is searched from the
        // line's first "," to the next ")", even when that comma comes before the "(". "Click
        // (120, -45)" gives 120 and -45. A missing part leaves its coordinate as Coords holds it.
        if (const auto x = find_between(line, "(", ",", open))
            point.x = first_integer_in(line.substr(x->begin, x->end - x->begin));
    }
    const size_t comma = line.find(',');
    if (comma != std::string_view::npos) {
        if (const auto y = find_between(line, ",", ")", comma))
            point.y = first_integer_in(line.substr(y->begin, y->end - y->begin));
    }
    return point;
}

double float_in(std::string_view text) {
    // Tries each start position in turn. The decimal form needs a digit after the point, so "5."
    // reads 5, ".5" reads 0.5 and "Wait -2.25 s" reads -2.25. No exponent is read, and text
    // without digits gives 0.0.
    for (size_t i = 0; i < text.size(); ++i) {
        size_t p = i;
        if (is_sign(text[p])) ++p;
        size_t digits_end = p;
        while (digits_end < text.size() && is_digit(text[digits_end])) ++digits_end;
        // Decimal form first: any digits, a point and at least one digit.
        if (digits_end < text.size() && text[digits_end] == '.' && digits_end + 1 < text.size() &&
            is_digit(text[digits_end + 1])) {
            size_t end = digits_end + 1;
            while (end < text.size() && is_digit(text[end])) ++end;
            return to_double(text.substr(i, end - i));
        }
        if (digits_end > p) return to_double(text.substr(i, digits_end - i));
    }
    return 0.0;
}

long long loop_count_in(std::string_view line) {
    // Truncates toward zero ("3.9" gives 3, "-3.9" gives -3), then clamps, so a digit run too long
    // for a long long gives the type's bound.
    const double value = std::trunc(float_in(line));
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value < -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

std::vector<std::string> variable_names_in(std::string_view text) {
    std::vector<std::string> names;
    size_t from = 0;
    while (const auto span = find_between(text, "{{~", "~}}", from)) {
        names.emplace_back(text.substr(span->begin, span->end - span->begin));
        // Resumes after the closing "~}}". Names come back in order with repeats included, and a
        // marker that spans a line break is passed over.
        from = span->end + 3;
    }
    return names;
}

std::string first_variable_name_in(std::string_view text) {
    const auto span = find_between(text, "{{~", "~}}");
    return span ? std::string(text.substr(span->begin, span->end - span->begin)) : std::string();
}

bool has_variable_markers(std::string_view text) { return contains(text, "{{~") && contains(text, "~}}"); }

std::string assignment_variable_value_in(std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    return std::string(line.substr(eq + 1));
}

std::string conditional_operation_in(std::string_view line, const std::vector<std::string>& operations) {
    const size_t first = line.find("~}}");
    if (first == std::string_view::npos) return {};
    const auto span = find_between(line, "~}}", "~", first);
    if (!span) return {};
    const std::string between = to_lower(line.substr(span->begin, span->end - span->begin));
    std::string found;
    // Every operation contained in the text between the first "~}}" and the next "~" is checked,
    // and the last one in list order wins. With the default list, ">=" beats ">" and "<=" beats
    // "<".
    for (const auto& op : operations)
        if (contains(between, to_lower(op))) found = op;
    return found;
}

std::string conditional_comparison_in(std::string_view line) {
    // Markers are removed first, so the first pair of remaining "~" encloses the comparison. "If
    // {{~x~}} Equals ~5~ {" gives "5", and a variable used as the comparison comes back as its
    // bare name.
    const std::string bare = replace_all(replace_all(line, "{{~", ""), "~}}", "");
    const auto span = find_between(bare, "~", "~");
    if (!span) return {};
    return bare.substr(span->begin, span->end - span->begin);
}

std::string conditional_comparison_as_written(std::string_view line) {
    const size_t name_end = line.find("~}}");
    if (name_end == std::string_view::npos) return conditional_comparison_in(line);
    // Runs from the first "~" after the variable name to the last "~" of the line, so markers
    // inside are kept: "If {{~x~}} Equals ~{{~y~}}~ {" gives "{{~y~}}".
    const size_t open = line.find('~', name_end + 3);
    const size_t close = line.rfind('~');
    if (open == std::string_view::npos || close == open) return {};
    return std::string(line.substr(open + 1, close - open - 1));
}

LoopTableData loop_table_data_from(std::string_view line) {
    LoopTableData data;
    bool found = false;
    const std::string_view content = bracket_content(line, found);
    if (!found) return data;
    data.rows = split(content, kTableRowSeparator);
    data.columns = split(data.rows.front(), kListSeparator);
    return data;
}

std::string with_line_break_marks(std::string_view text) {
    // Line endings are unified before marking, so "\r\n" becomes one mark rather than two.
    return replace_all(replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n"), "\n", kLineBreakMark);
}

std::string with_line_breaks(std::string_view line) { return replace_all(line, kLineBreakMark, "\n"); }

std::string first_word(std::string_view line) {
    const std::string trimmed = trim(line);
    const size_t blank = trimmed.find_first_of(" \t\n\r\f\v");
    return to_lower(std::string_view(trimmed).substr(0, blank));
}

std::string field_of(std::string_view line, size_t index) {
    // Splits the trimmed line on single spaces; an index past the last field gives an empty
    // string.
    const auto fields = split(trim(line), " ");
    return index < fields.size() ? fields[index] : std::string();
}

bool is_comment_line(std::string_view line) {
    const std::string rest = trim_left(line);
    return !rest.empty() && rest.front() == '#';
}

bool is_closing_line(std::string_view line) { return trim(line) == "}"; }

bool is_block_header(std::string_view line) {
    if (is_comment_line(line) || !contains(line, "{")) return false;
    const std::string word = first_word(line);
    const std::string_view head = first_characters(word, 6);
    // A header needs a "{" anywhere and "if" or "loop" within the first six characters of its
    // lower-cased first word. "Loop 3 times {" and "If {{~x~}} ... {" qualify; a comment line
    // never does.
    return contains(head, "if") || contains(head, "loop");
}

long block_end_index(const std::vector<std::string>& lines, long start) {
    if (start < 0 || static_cast<size_t>(start) >= lines.size()) return -1;
    // A closing line would drive the count below zero and "match" a later header.
    if (!is_block_header(lines[static_cast<size_t>(start)])) return start;
    // The start line raises depth to 1. For the lines If{, Loop{, }, } starting at index 0, the
    // depths run 1, 2, 1, 0 and 3 is returned. An unclosed block gives -1, as does a start that is
    // out of range.
    long depth = 0;
    for (size_t i = static_cast<size_t>(start); i < lines.size(); ++i) {
        if (is_closing_line(lines[i]))
            --depth;
        else if (is_block_header(lines[i]))
            ++depth;
        if (depth == 0) return static_cast<long>(i);
    }
    return -1;
}

std::vector<std::string> loop_list_from(std::string_view line) {
    bool found = false;
    const std::string_view content = bracket_content(line, found);
    if (!found) return {};
    return split(content, kListSeparator);
}

std::string encode_loop_list(const std::vector<std::string>& elements) {
    return join(elements, kListSeparator);
}

std::vector<std::vector<std::string>> decode_loop_table(std::string_view line) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : loop_table_data_from(line).rows) rows.push_back(split(row, kListSeparator));
    return rows;
}

std::string encode_loop_table(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> joined;
    joined.reserve(rows.size());
    for (const auto& row : rows) joined.push_back(join(row, kListSeparator));
    // Cells are joined with kListSeparator and rows with kTableRowSeparator, the inverse of
    // decode_loop_table.
    return join(joined, kTableRowSeparator);
}

std::string with_bracket_content(std::string_view line, std::string_view content) {
    const size_t open = line.find('[');
    const size_t close = line.rfind(']');
    // When a pair is present, only the text between the first "[" and the last "]" is replaced.
    if (open != std::string_view::npos && close != std::string_view::npos && close > open)
        return std::string(line.substr(0, open + 1)) + std::string(content) + std::string(line.substr(close));
    // No pair: the new brackets must become the line's first "[" and last "]", so they go after
    // every "]" and before every "[" already there; in front of the last "{" when it lies there.
    const std::string bracketed = "[" + std::string(content) + "]";
    const size_t lo = close == std::string_view::npos ? 0 : close + 1;
    const size_t hi = open == std::string_view::npos ? line.size() : open;
    const size_t brace = line.rfind('{');
    // "Loop Forever {" becomes "Loop Forever [a] {". Without a usable "{", the brackets go in
    // front of the first "[", or failing that at the end of the right-trimmed line, one space
    // apart.
    if (brace != std::string_view::npos && brace >= lo && brace <= hi)
        return std::string(line.substr(0, brace)) + bracketed + " " + std::string(line.substr(brace));
    if (hi < line.size())
        return std::string(line.substr(0, hi)) + bracketed + " " + std::string(line.substr(hi));
    return trim_right(line) + " " + bracketed;
}

}  // namespace pemiko
