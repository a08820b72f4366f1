/*
 * Checks the text helpers that read script lines and rebuild parts of them. These helpers read
 * coordinate pairs, the first number in a text, variable references between "{{~" and "~}}",
 * conditional operators and comparisons, loop lists and tables joined by "`'`" and "`'''`", line
 * break marks, and block structure. Most tests run a table of inputs through one helper and stream
 * the input into the failure message, so a failing row names itself. The cases fix the edge
 * behaviour: values clamp at the limits of long long and double, patterns stop at line breaks, and
 * empty or half-formed input yields zero, an empty string or -1.
 */
#include "core/line_language.h"

#include <gtest/gtest.h>

#include <limits>

namespace pemiko {
namespace {

// The limits of long long, which coords_of and loop_count_in are expected to clamp to when a digit
// run is too long to fit.
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

// x is read after "(" and y after the first comma, and y also needs a closing ")", so "(284, 531"
// gives {284, 0}. Only the leading integer digits count, so "12.9" reads as 12, and a "+" sign is
// accepted.
TEST(CoordsOf, ReadsThePairAndGivesZeroForMissingParts) {
    const struct {
        const char* line;
        Coords expected;
    } cases[] = {
        {"Left-mouse click at (284, 531)", {284, 531}},
        {"Left-mouse click at (-100, 531)", {-100, 531}},
        {"Triple-click at (7,-3)", {7, -3}},
        {"Mouse-move to (12.9, 4)", {12, 4}},
        {"Mouse-move to (+5, +6)", {5, 6}},
        {"Wait 5", {0, 0}},
        {"Left-mouse click at (284 531)", {0, 0}},  // no comma: neither part is delimited
        {"Left-mouse click at (, 531)", {0, 531}},
        {"Left-mouse click at (284, )", {284, 0}},
        {"Left-mouse click at (284, 531", {284, 0}},
        {"Left-mouse click at (x- 5, y7)", {5, 7}},  // the sign must touch the digits
        // y is read from the line's first comma, even one in front of the "(".
        {"Type:a, b (1, 2)", {1, 1}},
        // A pattern never crosses a line break.
        {"(1\n, 2)", {0, 2}},
        // Digit runs beyond the integer range saturate instead of overflowing.
        {"(99999999999999999999999, -99999999999999999999999)", {kMax, kMin}},
        {"(9223372036854775807, -9223372036854775808)", {kMax, kMin}},
        {"(9223372036854775808, -9223372036854775809)", {kMax, kMin}},
    };
    // Each case streams its line into the failure message, so a failing expectation shows which
    // input broke.
    for (const auto& c : cases) EXPECT_EQ(coords_of(c.line), c.expected) << c.line;
}

// Exponents are not parsed: "1e-05" stops at the "e" and reads 1. A sign counts only when it
// touches the digits, so "+-4" gives -4 and "x-y 7" gives 7. "1.2.3" stops at the second point,
// and a text with no digits, including "", gives 0.
TEST(FloatIn, FindsTheFirstNumberPreferringTheDecimalForm) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"-100", -100.0}, {"-0.5", -0.5},     {"1e-05", 1.0},  {"Wait", 0.0},         {"Wait 5-3", 5.0},
        {"3.5", 3.5},     {".5", 0.5},        {"+3.25", 3.25}, {"-.5", -0.5},         {"5.", 5.0},
        {"1.2.3", 1.2},   {"x-y 7", 7.0},     {"+-4", -4.0},   {"Wait 0.25 s", 0.25}, {"", 0.0},
        {"abc.def", 0.0}, {"0000.5000", 0.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(float_in(c.text), c.expected) << c.text;
}

// A run of 400 nines is beyond double's range and is expected to clamp to plus or minus the
// largest double rather than become infinite. A fraction below the smallest double reads as 0.
// loop_count_in reads the count as a number and then truncates toward zero, so 3.9 gives 3 and
// -2.5 gives -2, and it clamps to the long long limits.
TEST(FloatIn, HugeNumbersStayFinite) {
    const std::string huge(400, '9');
    EXPECT_EQ(float_in(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(float_in("-" + huge), -std::numeric_limits<double>::max());
    EXPECT_EQ(float_in("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(loop_count_in("Loop multiple times " + huge + " {"), kMax);
    EXPECT_EQ(loop_count_in("Loop multiple times -" + huge + " {"), kMin);
    EXPECT_EQ(loop_count_in("Loop multiple times 3.9 {"), 3);
    EXPECT_EQ(loop_count_in("Loop multiple times -2.5 {"), -2);
}

// Every "{{~ ... ~}}" is listed in order, with duplicates and case kept, and "{{~~}}" gives one
// empty name. In "{{~}}" the single "~" cannot serve both markers, so nothing is listed. A name
// that reaches a line break is dropped and the scan goes on at the next "{{~", and
// first_variable_name_in shares this rule.
TEST(VariableNamesIn, ListsEveryReferenceLeftToRight) {
    using V = std::vector<std::string>;
    EXPECT_EQ(variable_names_in("Assign {{~a~}}={{~b~}}"), (V{"a", "b"}));
    EXPECT_EQ(variable_names_in("{{~x~}} {{~x~}}"), (V{"x", "x"}));
    EXPECT_EQ(variable_names_in("{{~Name~}} {{~name~}}"), (V{"Name", "name"}));
    EXPECT_EQ(variable_names_in("{{~~}}"), (V{""}));
    EXPECT_EQ(variable_names_in("{{~}}"), V{});
    EXPECT_EQ(variable_names_in("~}} {{~"), V{});
    EXPECT_EQ(variable_names_in("{{{~a~}}"), (V{"a"}));
    EXPECT_EQ(variable_names_in("{{~a\n{{~b~}}"), (V{"b"}));
    EXPECT_EQ(variable_names_in("{{~loop.table.Name~}}"), (V{"loop.table.Name"}));
    EXPECT_EQ(first_variable_name_in("If {{~a\n{{~b~}} {{~c~}}"), "b");
    EXPECT_EQ(first_variable_name_in("Assign x=1"), "");
}

// The value is everything after the first "=", so later "=" signs stay in it. With no "=", or
// nothing after it, the value is "".
TEST(AssignmentValueIn, TakesEverythingAfterTheFirstEquals) {
    EXPECT_EQ(assignment_variable_value_in("Assign {{~url~}}=a=b"), "a=b");
    EXPECT_EQ(assignment_variable_value_in("Assign {{~x~}}="), "");
    EXPECT_EQ(assignment_variable_value_in("Assign {{~x~}}"), "");
}

// The operation is looked for only between the "~}}" ending the name and the next "~". The match
// ignores case and surrounding blanks and returns the list's spelling, such as "Equals". A known
// word is required: "bigger", or no word at all, gives "".
TEST(ConditionalOperationIn, TakesTheLastListedOperationBetweenTheMarkers) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"If {{~n~}} >= ~5~ {", ">="},
        {"If {{~n~}} > ~5~ {", ">"},
        {"If {{~n~}} <= ~5~ {", "<="},
        {"If {{~n~}} < ~5~ {", "<"},
        {"If {{~n~}} equals ~5~ {", "Equals"},
        {"If {{~n~}}   EQUALS   ~5~ {", "Equals"},
        {"If {{~n~}} not equal to ~5~ {", "Not equal to"},
        {"If {{~n~}} contains ~5~ {", "Contains"},
        {"If {{~n~}} is in ~5~ {", "Is in"},
        {"If {{~n~}} ~5~ {", ""},
        {"If {{~n~}} bigger ~5~ {", ""},
        {"If {{~n~}} >= 5 {", ""},  // no "~" after the name
        {"If n >= ~5~ {", ""},      // no "~}}"
    };
    for (const auto& c : cases)
        EXPECT_EQ(conditional_operation_in(c.line, conditional_operations()), c.expected) << c.line;
    // Both ">=" and ">" occur in ">=", and the later list entry is the one returned, so the order
    // of the list decides between operators that overlap.
    EXPECT_EQ(conditional_operation_in("If {{~n~}} >= ~5~ {", {">=", ">"}), ">") << "list order decides";
}

// conditional_comparison_in first strips the reference markers and then reads between the first
// two tildes left, so "~a~b~" reads as "a". conditional_comparison_as_written keeps the markers
// and, as the "a~b" case shows, runs to the last tilde. A lone opening tilde gives "" in both.
TEST(ConditionalComparisonIn, ReadsBetweenTheFirstTwoTildesOnceMarkersAreGone) {
    const struct {
        const char* line;
        const char* bare;
        const char* as_written;
    } cases[] = {
        {"If {{~x~}} equals ~5~ {", "5", "5"},
        {"If {{~x~}} equals ~{{~y~}}~ {", "y", "{{~y~}}"},
        {"If {{~x~}} equals ~a {{~y~}} b~ {", "a y b", "a {{~y~}} b"},
        {"If {{~x~}} equals ~a~b~ {", "a", "a~b"},
        {"If {{~x~}} equals ~~ {", "", ""},
        {"If {{~x~}} equals ~5 {", "", ""},
        {"If {{~x~}} < ~-5~ {", "-5", "-5"},
        {"no markers", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conditional_comparison_in(c.line), c.bare) << c.line;
        EXPECT_EQ(conditional_comparison_as_written(c.line), c.as_written) << c.line;
    }
}

// The list is the text between the first "[" and the last "]", split on "`'`", so inner brackets
// survive, as in "a[b]". Empty brackets give one empty element, while no brackets, or a "]" before
// the "[", give none. A table splits into rows on "`'''`" and takes its columns from the first
// row, so a header alone is one row.
TEST(LoopData, ListsAndTablesBetweenTheOuterBrackets) {
    using V = std::vector<std::string>;
    EXPECT_EQ(loop_list_from("Loop for each element in list [1`'`2`'`3] {"), (V{"1", "2", "3"}));
    EXPECT_EQ(loop_list_from("Loop for each element in list [] {"), (V{""}));
    EXPECT_EQ(loop_list_from("Loop for each element in list [a[b]`'`C] {"), (V{"a[b]", "C"}));
    EXPECT_EQ(loop_list_from("Loop for each element in list {"), V{});
    EXPECT_EQ(loop_list_from("] Loop [ {"), V{});

    const LoopTableData table =
        loop_table_data_from("Loop for each row in table [Name`'`ID`'''`Tomas Brel`'`1111`'''`Lena Voss] {");
    EXPECT_EQ(table.rows, (V{"Name`'`ID", "Tomas Brel`'`1111", "Lena Voss"}));
    EXPECT_EQ(table.columns, (V{"Name", "ID"}));
    const LoopTableData header_only = loop_table_data_from("Loop for each row in table [A`'`B] {");
    EXPECT_EQ(header_only.rows.size(), 1u);
    EXPECT_EQ(header_only.columns, (V{"A", "B"}));
    EXPECT_TRUE(loop_table_data_from("Loop for each row in table {").rows.empty());
}

// An empty element shows up as two separators side by side. Both the list and the table survive
// the trip through encoding and decoding, and ragged rows keep their lengths.
TEST(LoopData, EncodingsRoundTrip) {
    const std::vector<std::string> list = {"a b", "", "C"};
    EXPECT_EQ(encode_loop_list(list), "a b`'``'`C");
    EXPECT_EQ(loop_list_from("[" + encode_loop_list(list) + "]"), list);

    const std::vector<std::vector<std::string>> table = {
        {"Name", "ID"}, {"Tomas Brel", "1111", "extra"}, {"x"}};
    const std::string encoded = encode_loop_table(table);
    EXPECT_EQ(encoded, "Name`'`ID`'''`Tomas Brel`'`1111`'`extra`'''`x");
    EXPECT_EQ(decode_loop_table("Loop for each row in table [" + encoded + "] {"), table);
}

// Existing bracket text is replaced. Without brackets, "[content]" is put before a trailing " {",
// or appended when the line has no brace.
TEST(LoopData, WithBracketContentReplacesOrAddsTheBrackets) {
    EXPECT_EQ(with_bracket_content("Loop for each element in list [1`'`2] {", "x"),
              "Loop for each element in list [x] {");
    EXPECT_EQ(with_bracket_content("Loop for each element in list [] {", "a`'`b"),
              "Loop for each element in list [a`'`b] {");
    EXPECT_EQ(with_bracket_content("Loop for each element in list {", "a"),
              "Loop for each element in list [a] {");
    EXPECT_EQ(with_bracket_content("Loop for each element in list", "a"),
              "Loop for each element in list [a]");
}

// "\r\n" becomes a single mark, not two, and with_line_breaks restores every mark as "\n".
TEST(LineBreakMarks, StoreAndRestoreLineBreaks) {
    EXPECT_EQ(with_line_break_marks("a\nb\r\nc\rd"), "a``nl``b``nl``c``nl``d");
    EXPECT_EQ(with_line_breaks("a``nl``b"), "a\nb");
}

// first_word lowercases non-ASCII letters too, as "Ü" to "ü" shows. field_of skips leading blanks
// and then splits on single blanks, so a double blank makes an empty field. A header must end in
// "{" and either start with "loop" in any case or hold "if" within its first six characters. Only
// a lone "}" is a closing line.
TEST(LineShape, FirstWordCommentsClosingLinesAndHeaders) {
    EXPECT_EQ(first_word("  Left-mouse click at (1, 2)"), "left-mouse");
    EXPECT_EQ(first_word("\tÜBER alles"), "über");
    EXPECT_EQ(first_word("   "), "");
    EXPECT_EQ(field_of("  Key Page Up Tap ", 1), "Page");
    EXPECT_EQ(field_of("Key  Enter Tap", 1), "");  // single blanks separate fields
    EXPECT_EQ(field_of("Key Enter", 2), "");

    const struct {
        const char* line;
        bool comment, closing, header;
    } cases[] = {
        {"#Mouse-move to (10, 20)", true, false, false},
        {"  #Loop multiple times 3 {", true, false, false},
        {"#If {{~x~}} equals ~1~ {", true, false, false},
        {" } ", false, true, false},
        {"}}", false, false, false},
        {"Loop forever {", false, false, true},
        {"LOOP multiple times 2 {", false, false, true},
        {"Loop forever", false, false, false},
        {"If {{~a~}} equals ~1~ {", false, false, true},
        {"elif {", false, false, true},       // "if" within the first six characters
        {"abcdefif {", false, false, false},  // "if" only after the sixth character
        {"Type:loop {", false, false, false},
    };
    // Every line is checked against all three tests, so each case also shows that the other two
    // tests fail.
    for (const auto& c : cases) {
        EXPECT_EQ(is_comment_line(c.line), c.comment) << c.line;
        EXPECT_EQ(is_closing_line(c.line), c.closing) << c.line;
        EXPECT_EQ(is_block_header(c.line), c.header) << c.line;
    }
}

// The matching "}" is found by counting nested headers: from the loop at index 0, the inner If at
// 1 closes at 3, so the loop closes at 4. A line that is not a header returns its own index, and a
// start outside the vector gives -1.
TEST(BlockEndIndex, FindsTheMatchingClosingLine) {
    std::vector<std::string> lines = {"Loop multiple times 2 {", "If {{~a~}} equals ~1~ {", "Type:x", "}",
                                      "}"};
    EXPECT_EQ(block_end_index(lines, 0), 4);
    EXPECT_EQ(block_end_index(lines, 1), 3);
    EXPECT_EQ(block_end_index(lines, 2), 2);
    EXPECT_EQ(block_end_index({"}", "Loop forever {"}, 0), 0);  // a closing line opens nothing
    EXPECT_EQ(block_end_index(lines, 5), -1);
    EXPECT_EQ(block_end_index(lines, -1), -1);
    // Once the last "}" is gone the outer loop has no match, and the result is -1.
    lines.pop_back();
    EXPECT_EQ(block_end_index(lines, 0), -1);

    // A header turned into a comment opens no block, so the only "}" closes the loop, and asking
    // from the comment line returns that line's own index.
    const std::vector<std::string> commented = {"Loop forever {", "#If {{~x~}} equals ~1~ {", "Wait 1", "}"};
    EXPECT_EQ(block_end_index(commented, 0), 3);
    EXPECT_EQ(block_end_index(commented, 1), 1);
}

// The first copy of each string is kept in its original order, including the empty string.
TEST(EliminateDuplicates, KeepsFirstOccurrences) {
    EXPECT_EQ(eliminate_duplicates(std::vector<std::string>{"Ctrl", "S", "Ctrl", "", "S"}),
              (std::vector<std::string>{"Ctrl", "S", ""}));
}

}  // namespace
}  // namespace pemiko
