/*
 * Checks the two readers of a script line. One is the engine reader, where engine_kind_of picks
 * the kind and engine_read pulls out the fields the run needs. The other is the editor reader,
 * where editor_kind_of picks the row kind and editor_read fills an EditorLine for display. The two
 * apply different tests to the same text: "typewriter" is a Type for the engine but unrecognised
 * in the editor, and the engine lowercases names where the editor sentence-cases them. Kinds are
 * compared through their names so that failures print readable text.
 */
#include <gtest/gtest.h>

#include "core/line_language.h"

namespace pemiko {
namespace {

using V = std::vector<std::string>;

// Empty and comment tests come first, so "#Loop multiple times 3 {" is a comment. Assign and If
// lines need a real "{{~name~}}" reference, not just the marker characters. A loop needs its "{",
// and a mouse button line needs "left", "right" or "middle" followed by "-mouse".
TEST(EngineKindOf, FirstPassingTestDecides) {
    const struct {
        const char* line;
        EngineKind expected;
    } cases[] = {
        {"", EngineKind::Empty},
        {"   ", EngineKind::Empty},
        {"#Mouse-move to (10, 20)", EngineKind::Comment},
        {"   # Type:x", EngineKind::Comment},
        {"#Loop multiple times 3 {", EngineKind::Comment},
        {"Type:hello", EngineKind::Type},
        {"typewriter", EngineKind::Type},
        {"   Type:abc", EngineKind::Type},
        {"Wait 0.5", EngineKind::Wait},
        {"WAIT", EngineKind::Wait},
        {"Hotkey Ctrl + S", EngineKind::Hotkey},
        {"Key Enter Tap", EngineKind::Key},
        {"key ENTER tap", EngineKind::Key},
        {"Mouse-move to (1, 2)", EngineKind::MouseMove},
        {"Mouse move to (1, 2)", EngineKind::None},  // the engine needs the hyphen
        {"Double-click at (1, 2)", EngineKind::DoubleClick},
        {"Triple-click at (1, 2)", EngineKind::TripleClick},
        {"Double click at (1, 2)", EngineKind::None},
        {"Assign {{~x~}}=1", EngineKind::Assign},
        {"Assign x=1", EngineKind::None},
        {"If {{~x~}} equals ~5~ {", EngineKind::Conditional},
        {"If {{~x~}} equals ~5~", EngineKind::Conditional},  // the reference supplies the "{"
        {"If x equals ~5~ {", EngineKind::None},             // no reference
        {"If ~}}x{{~ equals ~5~ {", EngineKind::None},       // markers, but no reference
        {"Loop forever {", EngineKind::Loop},
        {"Loop forever", EngineKind::None},
        {"Left-mouse click at (1, 2)", EngineKind::MouseButton},
        {"RIGHT-MOUSE release at (1, 2)", EngineKind::MouseButton},
        {"Middle-mouse click at (1, 2)", EngineKind::MouseButton},
        {"middle-mouse", EngineKind::MouseButton},
        {"Middle mouse click at (1, 2)", EngineKind::None},
        {"}", EngineKind::None},
        {"hello", EngineKind::None},
    };
    // The kinds are compared as names so a mismatch prints words instead of enum values.
    for (const auto& c : cases)
        EXPECT_EQ(engine_kind_name(engine_kind_of(c.line)), engine_kind_name(c.expected)) << c.line;
}

// The button and the action come back lowercase, and the point comes from coords_of. When a line
// has no action word, the action is "".
TEST(EngineRead, MouseAndPointLines) {
    EngineLine l = engine_read("Right-mouse press at (-5, 7)");
    EXPECT_EQ(l.mouse_button, "right");
    EXPECT_EQ(l.action, "press");
    EXPECT_EQ(l.point, (Coords{-5, 7}));
    l = engine_read("left-mouse release and click at (1, 2)");  // "click" is tried first
    EXPECT_EQ(l.mouse_button, "left");
    EXPECT_EQ(l.action, "click");
    EXPECT_EQ(engine_read("Left-mouse at (1, 2)").action, "");
    l = engine_read("Middle-mouse release at (3, 4)");
    EXPECT_EQ(l.mouse_button, "middle");
    EXPECT_EQ(l.action, "release");
    EXPECT_EQ(l.point, (Coords{3, 4}));
    // Lines that named the left or right button read as they always did.
    EXPECT_EQ(engine_read("Left-mouse click at middle-mouse (1, 2)").mouse_button, "left");
    // In these two lines the button named first in the line is the one returned, whether that is
    // left before middle or right before left.
    EXPECT_EQ(engine_read("Right-mouse click, left-mouse at (1, 2)").mouse_button, "right");
    EXPECT_EQ(engine_read("Triple-click at (7,-3)").point, (Coords{7, -3}));
}

// Every "type:" is removed, in any case and wherever it occurs, which leaves a double blank in
// "She said  yes". Leading blanks stay. Marks become line breaks and a right single quotation mark
// becomes an apostrophe. References are left as they are. "Typewriter" has no colon, so it stays
// whole.
TEST(EngineRead, TypeTextRemovesEveryTypeMarker) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"Type:She said type: yes", "She said  yes"},
        {"   Type:abc", "   abc"},
        {"TYPE:a``nl``b", "a\nb"},
        {"Type:it\u2019s", "it's"},
        {"Type:{{~Name~}}", "{{~Name~}}"},
        {"Typewriter", "Typewriter"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine_read(c.line).text, c.text) << c.line;
}

// The key name joins the middle fields and lowercases them, so "Page Up" gives "pageup", and the
// action comes from a third field when there is one. Hotkey names split on "+" and are lowercased,
// so "Ctrl + +" gives one name and two empty ones. Wait seconds come from float_in, so "5-3" is 5.
TEST(EngineRead, KeysHotkeysAndWaits) {
    EngineLine l = engine_read("Key Page Up Tap");
    EXPECT_EQ(l.key_name, "pageup");
    EXPECT_EQ(l.action, "tap");
    l = engine_read("key ENTER tap");
    EXPECT_EQ(l.key_name, "enter");
    l = engine_read("Key enter press");
    EXPECT_EQ(l.key_name, "enter");
    EXPECT_EQ(l.action, "press");
    l = engine_read("Key enter");
    EXPECT_EQ(l.key_name, "enter");
    EXPECT_EQ(l.action, "");

    EXPECT_EQ(engine_read("Hotkey Ctrl + +").hotkey_names, (V{"ctrl", "", ""}));
    EXPECT_EQ(engine_read("Hotkey ctrl + Shift + Left").hotkey_names, (V{"ctrl", "shift", "left"}));
    EXPECT_EQ(engine_read("Hotkey").hotkey_names, (V{""}));

    EXPECT_DOUBLE_EQ(engine_read("Wait 0.5").seconds, 0.5);
    EXPECT_DOUBLE_EQ(engine_read("Wait 5-3").seconds, 5.0);
    EXPECT_DOUBLE_EQ(engine_read("Wait").seconds, 0.0);
}

// The behaviour is picked only from the first 40 characters. A "multiple" inside the list data
// therefore wins over the list words, and the padded line in the last case shows nothing that lies
// past that point. The count truncates, so 2.9 gives 2, and it stays 0 for any behaviour other
// than multiple times.
TEST(EngineRead, VariablesAndLoops) {
    EXPECT_EQ(engine_read("Assign {{~Name~}}=Tomas Brel").variable, "Name");
    EXPECT_EQ(engine_read("If {{~n~}} >= ~5~ {").variable, "n");

    const struct {
        const char* line;
        EngineLoopBehavior behavior;
        long long count;
    } cases[] = {
        {"Loop forever {", EngineLoopBehavior::None, 0},
        {"Loop multiple times 3 {", EngineLoopBehavior::MultipleTimes, 3},
        {"Loop multiple times 2.9 {", EngineLoopBehavior::MultipleTimes, 2},
        {"Loop for each element in list [1`'`2] {", EngineLoopBehavior::ForEachElement, 0},
        {"Loop for each row in table [A`'`B] {", EngineLoopBehavior::ForEachRow, 0},
        // "multiple" within the first 40 characters wins over the list.
        {"Loop for each element in list [multiple`'`x] {", EngineLoopBehavior::MultipleTimes, 0},
        // Past the first 40 characters nothing is seen.
        {"Loop                                    multiple times 3 {", EngineLoopBehavior::None, 0},
    };
    for (const auto& c : cases) {
        const EngineLine l = engine_read(c.line);
        EXPECT_EQ(l.kind, EngineKind::Loop) << c.line;
        EXPECT_EQ(l.loop, c.behavior) << c.line;
        EXPECT_EQ(l.count, c.count) << c.line;
    }
    // List and table data are decoded as loop_list_from and loop_table_data_from do, so empty
    // brackets give one empty element and a header alone gives one row.
    EXPECT_EQ(engine_read("Loop for each element in list [A`'`b] {").list, (V{"A", "b"}));
    EXPECT_EQ(engine_read("Loop for each element in list [] {").list, (V{""}));
    const EngineLine table = engine_read("Loop for each row in table [A`'`B] {");
    EXPECT_EQ(table.table.columns, (V{"A", "B"}));
    EXPECT_EQ(table.table.rows.size(), 1u);
}

// The editor uses its own tests. Type needs "type:" within the first ten characters, and Wait
// accepts "wait" inside a word such as "await". Key rows need an action field and a key name from
// the special, function or media sets, so a letter key or a two-word name is unrecognised.
// Mouse-move needs "move" in the first word, while double and triple clicks are found anywhere in
// the line. A row may still reject a line, as with an Assign that has no readable variable.
TEST(EditorKindOf, FirstPassingTestDecidesThenTheRowMayReject) {
    const struct {
        const char* line;
        EditorKind expected;
    } cases[] = {
        {"", EditorKind::Empty},
        {"   ", EditorKind::Empty},
        {"  }  ", EditorKind::Closing},
        {"#Wait 0.5", EditorKind::Comment},
        {"Type:hi", EditorKind::Type},
        {"typewriter", EditorKind::Unrecognised},         // the editor wants "type:"
        {"abcdefghijtype: x", EditorKind::Unrecognised},  // "type:" past the tenth character
        {"xtype:abc", EditorKind::Type},
        {"Wait 0.5", EditorKind::Wait},
        {"await 2", EditorKind::Wait},
        {"Hotkey Ctrl + S", EditorKind::Hotkey},
        {"Key Enter Tap", EditorKind::SpecialKey},
        {"key ENTER tap", EditorKind::SpecialKey},
        {"Key F1 Tap", EditorKind::FunctionKey},
        {"Key PlayPause Tap", EditorKind::MediaKey},
        {"Key a Tap", EditorKind::Unrecognised},  // alphanumeric keys have no key row
        {"Key Page Up Tap", EditorKind::Unrecognised},
        {"Key Enter", EditorKind::Unrecognised},  // no action word
        {"Key", EditorKind::Unrecognised},
        {"Mouse move to (1, 2)", EditorKind::Unrecognised},  // "move" is not in the first word
        {"MouseMove to (1, 2)", EditorKind::MouseMove},
        {"Mouse-move to (1, 2)", EditorKind::MouseMove},
        {"Double-click at (1, 2)", EditorKind::DoubleClick},
        {"Triple-click at (1, 2)", EditorKind::TripleClick},
        {"Assign {{~x~}}=double click", EditorKind::DoubleClick},  // the whole line is searched
        {"Assign {{~x~}}=1", EditorKind::Assign},
        {"Assign ~}}x{{~=1", EditorKind::Unrecognised},  // no readable variable
        {"If {{~x~}} equals ~5~ {", EditorKind::Conditional},
        {"If {{~x~}} equals ~5~", EditorKind::Conditional},
        {"If ~}}x{{~ equals ~5~ {", EditorKind::Unrecognised},
        {"Loop forever {", EditorKind::Loop},
        {"Loop for each element in list [multiple`'`x] {", EditorKind::Loop},
        {"Loop sometimes {", EditorKind::Unrecognised},
        {"Left-mouse click at (1, 2)", EditorKind::MouseButton},
        {"Right-mouse release at (1, 2)", EditorKind::MouseButton},
        {"Middle-mouse click at (1, 2)", EditorKind::MouseButton},
        {"Other-mouse click at (1, 2)", EditorKind::Unrecognised},  // no left/right/middle
        {"Left-mouse at (1, 2)", EditorKind::Unrecognised},         // no action
        {"aaaaaaaaaaa-mouse left click", EditorKind::MouseButton},  // whole first word, not cut
        {"hello", EditorKind::Unrecognised},
    };
    // The kinds are compared by name so a failure prints readable text.
    for (const auto& c : cases)
        EXPECT_EQ(editor_kind_name(editor_kind_of(c.line)), editor_kind_name(c.expected)) << c.line;
}

// The message quotes the whole line lowercased with its blanks kept. A recognised line leaves the
// field empty.
TEST(EditorRead, UnrecognisedLinesKeepTheirLowerCasedText) {
    EXPECT_EQ(editor_read("Key Über Tap").unrecognised_text, "**Unknown command from line: \"key über tap\"");
    EXPECT_EQ(editor_read("  Hello ").unrecognised_text, "**Unknown command from line: \"  hello \"");
    EXPECT_EQ(editor_read("Wait 1").unrecognised_text, "");
}

// Button and action are sentence-cased for display, and a missing pair gives {0, 0}. When middle
// appears together with right, "Right" is returned. key_name keeps the case as written, while
// key_entry holds the spelling from the catalogue.
TEST(EditorRead, PointAndKeyRows) {
    EditorLine l = editor_read("Right-mouse release at (284, 531)");
    EXPECT_EQ(l.mouse_button, "Right");
    EXPECT_EQ(l.action, "Release");
    EXPECT_EQ(l.point, (Coords{284, 531}));
    l = editor_read("left-mouse press");
    EXPECT_EQ(l.mouse_button, "Left");
    EXPECT_EQ(l.action, "Press");
    EXPECT_EQ(l.point, (Coords{0, 0}));
    EXPECT_EQ(editor_read("Double-click at (3, 4)").point, (Coords{3, 4}));
    EXPECT_EQ(editor_read("Middle-mouse click at (3, 4)").mouse_button, "Middle");
    EXPECT_EQ(editor_read("Middle-mouse click, right at (3, 4)").mouse_button, "Right");

    l = editor_read("key ENTER press");
    EXPECT_EQ(l.kind, EditorKind::SpecialKey);
    EXPECT_EQ(l.key_name, "ENTER");
    EXPECT_EQ(l.key_entry, "Enter");
    EXPECT_EQ(l.action, "Press");
    l = editor_read("Key VolumeUp Release");
    EXPECT_EQ(l.key_entry, "VolumeUp");
    EXPECT_EQ(l.action, "Release");
}

// A comment drops every "#" and trims the outer blanks but keeps inner double blanks. The wait
// text is the rest of the line with its blanks removed, so "1 2" becomes "12".
TEST(EditorRead, TextRows) {
    EXPECT_EQ(editor_read("Type:The circle is small.").text, "The circle is small.");
    EXPECT_EQ(editor_read("Type:a``nl``b").text, "a\nb");
    EXPECT_EQ(editor_read("TYPE:x").text, "TYPE:x");  // only "type:" and "Type:" are removed
    EXPECT_EQ(editor_read("  Type:x").text, "  x");
    EXPECT_EQ(editor_read("#  a # comment  ").text, "a  comment");
    EXPECT_EQ(editor_read("#one``nl``two").text, "one\ntwo");

    const EditorLine wait = editor_read("Wait 0.5");
    EXPECT_EQ(wait.wait_text, "0.5");
    EXPECT_DOUBLE_EQ(wait.seconds, 0.5);
    EXPECT_EQ(editor_read("WAIT 1 2").wait_text, "12");
}

// After the first entry, each name has its blanks removed and is sentence-cased, so "page up"
// becomes "Pageup". The first entry is left lowercase, as "+ctrl" shows. A bare "Hotkey " gives
// one empty name.
TEST(EditorRead, HotkeyNamesInSentenceCase) {
    EXPECT_EQ(editor_read("Hotkey Ctrl + S").hotkey_names, (V{"ctrl", "S"}));  // " ctrl" keeps its case
    EXPECT_EQ(editor_read("Hotkey Ctrl + Shift + Left").hotkey_names, (V{"ctrl", "Shift", "Left"}));
    EXPECT_EQ(editor_read("hotkey+ctrl + page up").hotkey_names, (V{"+ctrl", "Pageup"}));
    EXPECT_EQ(editor_read("Hotkey ").hotkey_names, (V{""}));
}

// The assigned value keeps its later "=" signs and turns marks back into line breaks. The
// comparison is shown as written, so a "{{~y~}}" reference stays visible. The loop rows check the
// behaviour label, the count and the list size, and for the list line "multiple" inside the
// brackets still gives a list behaviour in the editor. The upper-case table line has columns but
// no list entries.
TEST(EditorRead, AssignConditionalAndLoopRows) {
    EditorLine l = editor_read("Assign {{~Name~}}=Tomas=Brel``nl``x");
    EXPECT_EQ(l.variable, "Name");
    EXPECT_EQ(l.value, "Tomas=Brel\nx");

    l = editor_read("If {{~diameter~}} < ~10~ {");
    EXPECT_EQ(l.variable, "diameter");
    EXPECT_EQ(l.operation, "<");
    EXPECT_EQ(l.comparison, "10");
    l = editor_read("If {{~x~}} equals ~{{~y~}}~ {");
    EXPECT_EQ(l.operation, "Equals");
    EXPECT_EQ(l.comparison, "{{~y~}}");

    const struct {
        const char* line;
        const char* behavior;
        long long count;
        size_t elements;
    } loops[] = {
        {"Loop forever {", "Forever", 0, 0},
        {"Loop multiple times 5 {", "Multiple times", 5, 0},
        {"Loop for each element in list [1`'`2`'`3`'`4`'`5] {", "For each element in list", 0, 5},
        {"Loop for each element in list [multiple`'`x] {", "For each element in list", 0, 2},
        {"Loop for each element in list [] {", "For each element in list", 0, 1},
        {"LOOP FOR EACH ROW IN TABLE [A`'`B`'''`1`'`2] {", "For each row in table", 0, 0},
    };
    for (const auto& c : loops) {
        const EditorLine r = editor_read(c.line);
        EXPECT_EQ(r.loop_behavior, c.behavior) << c.line;
        EXPECT_EQ(r.count, c.count) << c.line;
        EXPECT_EQ(r.list.size(), c.elements) << c.line;
    }
    EXPECT_EQ(editor_read("LOOP FOR EACH ROW IN TABLE [A`'`B`'''`1`'`2] {").table.columns, (V{"A", "B"}));
}

// editor_kind_from_name undoes editor_kind_name for each of the 14 names listed. A name outside
// the catalogue, such as "closing", gives Unrecognised.
TEST(EditorKindNames, RoundTripTheCatalogue) {
    for (const char* name :
         {"Mouse button", "Type", "Wait", "Special key", "Function key", "Media key", "Hotkey", "Mouse-move",
          "Double-click", "Triple-click", "Comment", "Assign", "Conditional", "Loop"})
        EXPECT_EQ(editor_kind_name(editor_kind_from_name(name)), name);
    EXPECT_EQ(editor_kind_from_name("closing"), EditorKind::Unrecognised);
}

}  // namespace
}  // namespace pemiko
