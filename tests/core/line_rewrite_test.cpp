/*
 * Checks the editor helpers that rewrite a line after a user picks or types something in its row.
 * Each helper takes the current line and the new value and returns the new line. Some also return
 * an error text, a duration in words, a length flag, or flags telling the caller to insert a new
 * closing "}" line or remove the old one. Several tests read the result back through coords_of or
 * editor_read to confirm that the rewritten line parses as the same row.
 */
#include "core/line_rewrite.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

// The kind is taken from the first word, so an assignment whose value says "double click" is still
// an Assign here. A row that editor_read cannot use counts as Unrecognised, so picking any kind
// rebuilds it.
TEST(KindBeforeChange, UsesTheFirstWordAndTreatsUnrecognisedRowsAsKindless) {
    const struct {
        const char* line;
        EditorKind expected;
    } cases[] = {
        {"#Wait 0.5", EditorKind::Comment},
        {"Double-click at (284, 531)", EditorKind::DoubleClick},
        {"Triple-click at (1, 2)", EditorKind::TripleClick},
        {"Mouse-move to (1, 2)", EditorKind::MouseMove},
        {"Left-mouse click at (1, 2)", EditorKind::MouseButton},
        {"Key F1 Tap", EditorKind::FunctionKey},
        {"Hotkey Ctrl + S", EditorKind::Hotkey},
        {"Loop forever {", EditorKind::Loop},
        {"If {{~Var~}} equals ~value~ {", EditorKind::Conditional},
        // The row shows a Double-click (the whole line is searched), but the line is an assignment.
        {"Assign {{~x~}}=double click", EditorKind::Assign},
        // Rows shown as unrecognised have no kind, so picking any kind rebuilds them.
        {"Key Enter", EditorKind::Unrecognised},
        {"Left-mouse at (1, 2)", EditorKind::Unrecognised},
        {"hello", EditorKind::Unrecognised},
        {"", EditorKind::Empty},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor_kind_name(kind_before_change(c.line)), editor_kind_name(c.expected)) << c.line;
}

// When the old and new kinds both carry a point, the pair is kept, as when a Double-click at (284,
// 531) becomes a Mouse-move to (284, 531). Otherwise the default line of the new kind is written,
// and Comment prefixes "#" to the old line. Turning a non-block line into a block asks for a
// closing line to be inserted, and the opposite change asks for the old one to be removed.
// Changing one block kind into another keeps its "}".
TEST(ChangeKind, WritesTheDefaultLineKeepingAPointBetweenPointKinds) {
    const struct {
        const char* old_line;
        const char* kind;
        const char* line;
        bool insert_closing, remove_closing;
    } cases[] = {
        {"Double-click at (284, 531)", "Mouse-move", "Mouse-move to (284, 531)", false, false},
        {"Mouse-move to (-5, 7)", "Mouse button", "Left-mouse click at (-5, 7)", false, false},
        {"Right-mouse press at (1, 2)", "Triple-click", "Triple-click at (1, 2)", false, false},
        {"Left-mouse click at (1, 2)", "Double-click", "Double-click at (1, 2)", false, false},
        {"Wait 0.5", "Mouse button", "Left-mouse click at (10, 10)", false, false},
        {"Wait 0.5", "Comment", "#Wait 0.5", false, false},
        {"Wait 0.5", "Type", "Type:", false, false},
        {"Type:x", "Wait", "Wait", false, false},
        {"Wait 1", "Special key", "Key Backspace Tap", false, false},
        {"Key Enter Tap", "Function key", "Key F1 Tap", false, false},
        {"Key Enter Tap", "Media key", "Key PlayPause Tap", false, false},
        {"Wait 1", "Hotkey", "Hotkey", false, false},
        {"Wait 1", "Assign", "Assign {{~Var~}}=value", false, false},
        {"Wait 1", "Conditional", "If {{~Var~}} equals ~value~ {", true, false},
        {"Wait 1", "Loop", "Loop multiple times 1 {", true, false},
        {"If {{~Var~}} equals ~value~ {", "Wait", "Wait", false, true},
        {"If {{~Var~}} equals ~value~ {", "Loop", "Loop multiple times 1 {", false, false},
        {"Loop forever {", "Conditional", "If {{~Var~}} equals ~value~ {", false, false},
        {"Loop forever {", "Comment", "#Loop forever {", false, true},
        {"hello", "Wait", "Wait", false, false},
        {"Key Enter", "Special key", "Key Backspace Tap", false, false},
    };
    // Every pick here differs from the line's present kind, so unchanged must be false.
    for (const auto& c : cases) {
        const KindChange change = change_kind(c.old_line, editor_kind_from_name(c.kind));
        EXPECT_FALSE(change.unchanged) << c.old_line << " -> " << c.kind;
        EXPECT_EQ(change.line, c.line) << c.old_line << " -> " << c.kind;
        EXPECT_EQ(change.insert_closing_line, c.insert_closing) << c.old_line << " -> " << c.kind;
        EXPECT_EQ(change.remove_old_closing_line, c.remove_closing) << c.old_line << " -> " << c.kind;
    }
}

// Picking the kind a line already has keeps the line exactly, including loop list data, and raises
// neither closing flag.
TEST(ChangeKind, PickingThePresentKindChangesNothing) {
    for (const auto& [line, kind] : std::vector<std::pair<std::string, std::string>>{
             {"Loop for each element in list [1`'`2] {", "Loop"},
             {"Wait 0.5", "Wait"},
             {"Key Enter Tap", "Special key"},
             {"#x", "Comment"},
         }) {
        const KindChange change = change_kind(line, editor_kind_from_name(kind));
        EXPECT_TRUE(change.unchanged) << line;
        EXPECT_EQ(change.line, line);
        EXPECT_FALSE(change.insert_closing_line || change.remove_old_closing_line);
    }
}

// Each behaviour label maps to one default line, and an unknown label gives "". The table default
// is checked after decoding rather than as raw text.
TEST(LoopBehaviorLines, OnePerBehavior) {
    EXPECT_EQ(loop_line_for_behavior("Forever"), "Loop forever {");
    EXPECT_EQ(loop_line_for_behavior("Multiple times"), "Loop multiple times 1 {");
    EXPECT_EQ(loop_line_for_behavior("For each element in list"),
              "Loop for each element in list [1`'`2`'`3`'`4`'`5] {");
    const std::string table = loop_line_for_behavior("For each row in table");
    EXPECT_EQ(decode_loop_table(table),
              (std::vector<std::vector<std::string>>{
                  {"Name", "ID", "Country"}, {"Tomas Brel", "1111", "UK"}, {"Lena Voss", "2222", "US"}}));
    EXPECT_EQ(loop_line_for_behavior("Sometimes"), "");
    EXPECT_EQ(kAddedCommandLine, "Left-mouse click at (10, 10)");
    // Each default line reads back as the behaviour that wrote it.
    for (const auto& behavior : loop_behaviors())
        EXPECT_EQ(editor_read(loop_line_for_behavior(behavior)).loop_behavior, behavior);
}

// The picked word replaces the word in the same group, button or action, and the line comes back
// sentence-cased, so "left-mouse RELEASE" with "Click" gives "Left-mouse click". A choice from
// neither group, such as "Wheel", leaves the line as it was.
TEST(MouseChoicePicked, ReplacesTheOtherWordsThenSentenceCases) {
    const struct {
        const char* line;
        const char* choice;
        const char* expected;
    } cases[] = {
        {"Left-mouse click at (284, 531)", "Press", "Left-mouse press at (284, 531)"},
        {"Left-mouse click at (284, 531)", "Right", "Right-mouse click at (284, 531)"},
        {"Right-mouse press at (10, 10)", "Left", "Left-mouse press at (10, 10)"},
        {"left-mouse RELEASE at (1, 2)", "Click", "Left-mouse click at (1, 2)"},
        {"Left-mouse click at (1, 2)", "Click", "Left-mouse click at (1, 2)"},
        {"LEFT-MOUSE CLICK AT (1, 2)", "Left", "Left-mouse click at (1, 2)"},
        {"Left-mouse click at (1, 2)", "Middle", "Middle-mouse click at (1, 2)"},
        {"Middle-mouse press at (1, 2)", "Right", "Right-mouse press at (1, 2)"},
        {"Left-mouse click at (1, 2)", "Wheel", "Left-mouse click at (1, 2)"},
    };
    for (const auto& c : cases) EXPECT_EQ(mouse_choice_picked(c.line, c.choice), c.expected) << c.choice;
}

// An existing pair is edited in place, keeping its spacing and any text after it, and an empty
// value writes 0. Without a complete pair, the line is cut and a full pair is appended, with the
// other axis taken from coords_of. So "(12, 4" with y 8 gives "(12, 8)", because coords_of reads x
// 12 and y 0.
TEST(WithCoordinate, EditsThePairInPlace) {
    const struct {
        const char* line;
        Axis axis;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Left-mouse click at (284, 531)", Axis::X, "300", "Left-mouse click at (300, 531)"},
        {"Left-mouse click at (284, 531)", Axis::Y, "600", "Left-mouse click at (284, 600)"},
        {"Left-mouse click at (284, 531)", Axis::X, "", "Left-mouse click at (0, 531)"},
        {"Left-mouse click at (284, 531)", Axis::Y, "-7", "Left-mouse click at (284, -7)"},
        {"Mouse-move to (1,2)", Axis::X, "5", "Mouse-move to (5,2)"},
        {"Mouse-move to (1, 2) now", Axis::Y, "5", "Mouse-move to (1, 5) now"},
        // No pair: a whole pair is written, keeping the coordinate the row shows.
        {"Left-mouse click", Axis::X, "300", "Left-mouse click (300, 0)"},
        {"Left-mouse click at (5 6)", Axis::Y, "9", "Left-mouse click at (0, 9)"},
        {"Double-click at 5, 6", Axis::X, "1", "Double-click at 5 (1, 0)"},
        {"Mouse-move to (12, 4", Axis::Y, "8", "Mouse-move to (12, 8)"},
        {"Mouse-move to )3, 4(", Axis::X, "2", "Mouse-move to )3 (2, 0)"},
    };
    for (const auto& c : cases) {
        const std::string out = with_coordinate(c.line, c.axis, c.value);
        EXPECT_EQ(out, c.expected) << c.line;
        // Reading the result back must give the value that was typed, with an empty box counted as
        // 0.
        const Coords read = coords_of(out);
        const long long want = std::stoll(*c.value ? c.value : "0");
        EXPECT_EQ(c.axis == Axis::X ? read.x : read.y, want) << out;
    }
}

// A rejected value leaves the line untouched and sets the error. Text that is not an integer, such
// as "-" or "1-2", is invalid. The range is inclusive, so 1919 passes and 1920 fails, and a digit
// run too long to fit counts as out of range rather than invalid.
TEST(CoordinateTyped, ValidatesBeforeRewriting) {
    const CoordinateRange range{0, 1919};
    const struct {
        const char* box;
        Axis axis;
        const char* line;
        const char* error;
    } cases[] = {
        {"300", Axis::X, "Left-mouse click at (300, 531)", ""},
        {"", Axis::X, "Left-mouse click at (0, 531)", ""},
        {"1919", Axis::Y, "Left-mouse click at (284, 1919)", ""},
        {"-", Axis::X, "Left-mouse click at (284, 531)", "Invalid integer."},
        {"1-2", Axis::X, "Left-mouse click at (284, 531)", "Invalid integer."},
        {"1920", Axis::X, "Left-mouse click at (284, 531)", "The X range is 0 to 1919 px."},
        {"-1", Axis::Y, "Left-mouse click at (284, 531)", "The Y range is 0 to 1919 px."},
        {"99999999999999999999999", Axis::X, "Left-mouse click at (284, 531)",
         "The X range is 0 to 1919 px."},
    };
    for (const auto& c : cases) {
        const LineEdit edit = coordinate_typed("Left-mouse click at (284, 531)", c.axis, c.box, range);
        EXPECT_EQ(edit.line, c.line) << c.box;
        EXPECT_EQ(edit.error, c.error) << c.box;
    }
}

// The first number is written with at least one decimal, so "2" gives "Wait 2.0", while an empty
// box writes "Wait 0". Durations in words appear only above 60 seconds: 90 gives "1 min, 30 secs".
// More than 604800 seconds (one week) is refused and the old line kept. Invalid text still writes
// its first number unless that number is over the week limit, as "9999999.1.2" shows.
TEST(WaitTyped, WritesTheFirstNumberAndReportsErrors) {
    const struct {
        const char* box;
        const char* line;
        const char* error;
        const char* duration;
        bool limit;
    } cases[] = {
        {"0.5", "Wait 0.5", "", "", false},
        {"2", "Wait 2.0", "", "", false},
        {"5.", "Wait 5.0", "", "", false},
        {"", "Wait 0", "", "", false},
        {"60", "Wait 60.0", "", "", false},
        {"90", "Wait 90.0", "", "1 min, 30 secs", false},
        {"3661", "Wait 3661.0", "", "1 hr, 1 min, 1 sec", false},
        {"604800", "Wait 604800.0", "", "7 days", false},
        {"604801", "Wait 3", "The max wait time is one week.", "", false},
        {"1.2.3", "Wait 1.2", "Invalid number.", "", true},
        {".", "Wait 0.0", "Invalid number.", "", false},
        {"abc", "Wait 0.0", "Invalid number.", "", true},
        // An invalid text never pushes the line past one week.
        {"9999999.1.2", "Wait 3", "Invalid number.", "", true},
    };
    for (const auto& c : cases) {
        const WaitEdit edit = wait_typed("Wait 3", c.box);
        EXPECT_EQ(edit.line, c.line) << c.box;
        EXPECT_EQ(edit.error, c.error) << c.box;
        EXPECT_EQ(edit.duration, c.duration) << c.box;
        EXPECT_EQ(edit.limit_length, c.limit) << c.box;
    }
    // The fraction is dropped and units are singular for 1: 90061 = 86400 + 3600 + 60 + 1 gives
    // one day, hour, minute and second. Half a second gives "".
    EXPECT_EQ(duration_in_words(90061.9), "1 day, 1 hr, 1 min, 1 sec");
    EXPECT_EQ(duration_in_words(0.5), "");
}

// Line breaks, including "\r\n", are stored as "``nl``", and editor_read turns them back into
// "\n".
TEST(TextEdits, StoreLineBreaksAsMarks) {
    EXPECT_EQ(type_text_line("a\nb"), "Type:a``nl``b");
    EXPECT_EQ(type_text_line(""), "Type:");
    EXPECT_EQ(comment_line("note\r\nmore"), "#note``nl``more");
    EXPECT_EQ(editor_read(comment_line("one\ntwo")).text, "one\ntwo");
    EXPECT_EQ(editor_read(type_text_line("one\ntwo")).text, "one\ntwo");
}

// The new key replaces the old key field while the other fields keep their case. With no third
// field, an action pick changes nothing.
TEST(KeyEdits, ReplaceTheOldFieldEverywhere) {
    EXPECT_EQ(key_picked("Key Enter Tap", "Tab"), "Key Tab Tap");
    EXPECT_EQ(key_picked("key enter tap", "Esc"), "key Esc tap");
    EXPECT_EQ(key_action_picked("Key Enter Tap", "Press"), "Key Enter Press");
    EXPECT_EQ(key_action_picked("Key Enter", "Press"), "Key Enter");  // no third field to replace
}

// Empty boxes and repeated names are dropped and the rest joined with " + ", keeping the first
// copy's position. All empty gives "Hotkey " with its trailing blank.
TEST(HotkeyLine, DropsRepeatsAndEmptyBoxes) {
    EXPECT_EQ(hotkey_line({"Ctrl", "", "S"}), "Hotkey Ctrl + S");
    EXPECT_EQ(hotkey_line({"Ctrl", "Shift", "Ctrl", ""}), "Hotkey Ctrl + Shift");
    EXPECT_EQ(hotkey_line({"", "", ""}), "Hotkey ");
    EXPECT_EQ(hotkey_line({"Ctrl", "Shift", "Alt", "Del", "Win"}), "Hotkey Ctrl + Shift + Alt + Del + Win");
}

// Renaming keeps the value after the first "=", and an empty name leaves the line unchanged. A
// typed value has its line breaks stored as marks.
TEST(AssignEdits, KeepTheOtherPart) {
    EXPECT_EQ(assign_name_typed("Assign {{~Name~}}=Tomas Brel", "Names"), "Assign {{~Names~}}=Tomas Brel");
    EXPECT_EQ(assign_name_typed("Assign {{~Name~}}=a=b", "X"), "Assign {{~X~}}=a=b");
    EXPECT_EQ(assign_name_typed("Assign {{~Name~}}=Tomas Brel", ""), "Assign {{~Name~}}=Tomas Brel");
    EXPECT_EQ(assign_value_typed("Assign {{~Name~}}=old", "new\nline"), "Assign {{~Name~}}=new``nl``line");
}

// Each edit rebuilds the line from the parts read back, so the operation takes the list's
// spelling, "Equals". The comparison is kept as written, so references and inner tildes survive.
// An empty name leaves the line unchanged.
TEST(ConditionalEdits, ReadTheOtherPartsBack) {
    const std::string line = "If {{~Var~}} equals ~value~ {";
    EXPECT_EQ(conditional_name_typed(line, "n"), "If {{~n~}} Equals ~value~ {");
    EXPECT_EQ(conditional_operation_picked(line, ">="), "If {{~Var~}} >= ~value~ {");
    EXPECT_EQ(conditional_comparison_typed(line, "5\n6"), "If {{~Var~}} Equals ~5``nl``6~ {");
    EXPECT_EQ(conditional_operation_picked("If {{~n~}} >= ~5~ {", "<"), "If {{~n~}} < ~5~ {");
    // A reference inside the comparison survives edits of the other parts.
    EXPECT_EQ(conditional_operation_picked("If {{~x~}} equals ~{{~y~}}~ {", "Contains"),
              "If {{~x~}} Contains ~{{~y~}}~ {");
    EXPECT_EQ(conditional_name_typed("If {{~x~}} < ~a~b~ {", "z"), "If {{~z~}} < ~a~b~ {");
    EXPECT_EQ(conditional_name_typed(line, ""), line);
}

// The typed text is written as it is. An empty box leaves two blanks, and the line still reads
// back as Multiple times.
TEST(LoopCountTyped, WritesTheDigits) {
    EXPECT_EQ(multiple_times_count_typed("12"), "Loop multiple times 12 {");
    EXPECT_EQ(multiple_times_count_typed(""), "Loop multiple times  {");
    EXPECT_EQ(editor_read(multiple_times_count_typed("")).loop_behavior, "Multiple times");
}

}  // namespace
}  // namespace pemiko
