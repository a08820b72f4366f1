// Variables, conditionals, loops and the skip mask.

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace pemiko {
namespace {

using testing::EngineRun;
using Lines = std::vector<std::string>;

// From these cases: ">=" and ">" compare the numbers read from the texts, and "Contains" is a
// case-sensitive substring test that "Is in" applies the other way round. Equals is case-sensitive
// for text. "v2.5x" reads as 2.5, and an empty operation never holds.
TEST(ConditionHolds, EveryOperation) {
    struct Case {
        const char* op;
        const char* v;
        const char* c;
        bool holds;
    };
    const Case cases[] = {
        {">=", "5", "5", true},
        {">", "5", "5", false},
        {"Equals", "5", " 5", true},
        {"Not equal to", "5", " 5", true},
        {"Equals", "Abc", "abc", false},
        {"Not equal to", "x", "x", false},
        {"Contains", "report.txt", "port", true},
        {"Contains", "Report", "report", false},
        {"Is in", "port", "report.txt", true},
        {"Is in", "report.txt", "port", false},
        {"<", "-10", "-5", true},
        {"<=", "abc", "0", true},  // no number reads as 0
        {">", "v2.5x", "2.4", true},
        {"", "5", "5", false},
    };
    for (const auto& c : cases) {
        // Labels each case with its operation and both operands, so a failure names the case that
        // broke.
        SCOPED_TRACE(std::string(c.op) + " v=" + c.v + " c=" + c.c);
        EXPECT_EQ(condition_holds(c.op, c.v, c.c), c.holds);
    }
}

TEST(Interpreter, ConditionalsReadTheVariableAndSkipTheirBlockWhenFalse) {
    struct Case {
        Lines lines;
        std::string typed;
    };
    // Each case gets a fresh EngineRun, so no variable set by one case is seen by the next.
    const Case cases[] = {
        {{"Assign {{~n~}}=5", "If {{~n~}} >= ~5~ {", "Type:yes", "}", "Type:end"}, "yesend"},
        {{"Assign {{~n~}}=5", "If {{~n~}} > ~5~ {", "Type:yes", "}", "Type:end"}, "end"},
        // An unknown variable compares as its literal reference.
        {{"If {{~n~}} equals ~n~ {", "Type:a", "}", "If {{~n~}} contains ~{~ {", "Type:b", "}"}, "b"},
        // Without a variable reference the line is not a Conditional; its lines run.
        {{"If x equals ~1~ {", "Type:a", "}"}, "a"},
        // Nested: the outer false block skips the inner one entirely.
        {{"If {{~a~}} equals ~1~ {", "If {{~b~}} equals ~{{~b~}}~ {", "Type:x", "}", "Type:y", "}", "Type:z"},
         "z"},
        // No closing line: the block ends after the last line.
        {{"If {{~a~}} equals ~1~ {", "Type:x", "Type:y"}, ""},
        {{"#If {{~a~}} equals ~1~ {", "Type:x", "#Left-mouse click at (10, 10)"}, "x"},
    };
    for (const auto& c : cases) {
        // The second line is the label because the first is often only the Assign that sets the
        // variable.
        SCOPED_TRACE(c.lines[1]);
        EngineRun r;
        EXPECT_EQ(r.run(c.lines), RunOutcome::Completed);
        EXPECT_EQ(r.typed_text(), c.typed);
    }
}

TEST(Interpreter, LoopsOfEveryBehaviourNestAndSkipTheirBodies) {
    struct Case {
        const char* name;
        Lines lines;
        std::string typed;
    };
    // In the table syntax, `'` separates cells and `'''` separates rows, and the first row holds
    // the column names.
    const Case cases[] = {
        {"2 x 3 nested",
         {"Loop multiple times 2 {", "Loop multiple times 3 {", "Type:a", "}", "}", "Type:."},
         "aaaaaa."},
        {"zero inside another loop",
         {"Loop multiple times 3 {", "Type:o", "Loop multiple times 0 {", "Type:never", "}", "}"},
         "ooo"},
        {"count cut to a whole number", {"Loop multiple times 2.9 {", "Type:a", "}"}, "aa"},
        {"negative count", {"Loop multiple times -3 {", "Type:a", "}"}, ""},
        {"list", {"Loop for each element in list [x`'`y`'`z] {", "Type:{{~loop.list.var~}}", "}"}, "xyz"},
        {"empty list is one empty element",
         {"Loop for each element in list [] {", "Type:<{{~loop.list.var~}}>", "}"},
         "<>"},
        {"'multiple' within 40 characters wins",
         {"Loop for each element in list [multiple`'`x] {", "Type:a", "}"},
         ""},
        {"table, short row keeps the earlier cell, extra cells ignored",
         {"Loop for each row in table [A`'`B`'''`1`'`2`'''`3`'''`4`'`5`'`6] {",
          "Type:{{~loop.table.A~}}{{~loop.table.B~}};", "}"},
         "12;32;45;"},
        {"table without rows", {"Loop for each row in table [A`'`B] {", "Type:a", "}"}, ""},
        {"unknown behaviour", {"Loop sometimes {", "Type:a", "}", "Type:b"}, "b"},
        {"false conditional inside a loop skips that iteration only",
         {"Loop for each element in list [1`'`2`'`3] {", "If {{~loop.list.var~}} equals ~2~ {", "Type:two",
          "}", "Type:{{~loop.list.var~}}", "}"},
         "1two23"},
        {"no closing line: the body runs to the end",
         {"Loop multiple times 2 {", "Type:a", "Loop multiple times 2 {", "Type:b"},
         "abbabb"},
        {"skip masks across iterations",
         {"Loop multiple times 2 {", "Type:a", "If {{~x~}} equals ~1~ {", "Loop multiple times 2 {", "Type:b",
          "}", "}", "Assign {{~x~}}=1", "}", "Type:c"},
         "aabbc"},
        {"closing lines do nothing", {"}", "Type:a", "}", "}"}, "a"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh run and must complete; only the concatenated Type text is
        // compared.
        SCOPED_TRACE(c.name);
        EngineRun r;
        EXPECT_EQ(r.run(c.lines), RunOutcome::Completed);
        EXPECT_EQ(r.typed_text(), c.typed);
    }
}

// After the loop ends, the loop variable still holds the last element, and it can be read both by
// a later line and through variable_text.
TEST(Interpreter, LoopVariablesKeepTheirLastValue) {
    EngineRun r;
    r.run({"Loop for each element in list [a`'`b] {", "}", "Type:{{~loop.list.var~}}"});
    EXPECT_EQ(r.typed_text(), "b");
    EXPECT_EQ(r.interpreter->variable_text("loop.list.var"), "b");
}

// The first line stores "a=b" in v. In the second, substitution writes "a=b" in place of the
// reference, so the first equals sign now falls inside that old value and v becomes "b=new".
TEST(Interpreter, AssignSplitsAtTheFirstEqualsSignAfterSubstitution) {
    EngineRun r;
    r.run({"Assign {{~v~}}=a=b", "Assign {{~v~}}=new", "Assign {{~w~}}=x", "Assign {{~W~}}=y"});
    EXPECT_EQ(r.interpreter->variable_text("v"), "b=new");
    EXPECT_EQ(r.interpreter->variable_text("w"), "x") << "names are case-sensitive";
    EXPECT_EQ(r.interpreter->variable_text("W"), "y");
}

// The groups show that v's "``nl``" reaches Type as text, while the same mark written on the line
// becomes "\n". Every "type:" in the text is dropped whatever its case, so "She said type: yes"
// types "She said  yes". Leading spaces are typed: "   Type:abc" gives "  ", " a", "bc".
TEST(Interpreter, TypeTurnsLineBreakMarksIntoEnterBeforeSubstituting) {
    EngineRun r;
    r.run({"Assign {{~v~}}=a``nl``b", "Type:{{~v~}}", "Type:x``nl``y", "Type:She said type: yes",
           "   Type:abc"});
    EXPECT_EQ(r.typed(), (std::vector<std::string>{"a`", "`n", "l`", "`b", "x\n", "y", "Sh", "e ", "sa", "id",
                                                   "  ", "ye", "s", "  ", " a", "bc"}));
}

// A group holds two characters, not two bytes: the two 2-byte letters form one 4-byte group, and
// the 3-byte sign pairs with "!".
TEST(Interpreter, TypeCutsGroupsByCharacterNotByte) {
    EngineRun r;
    r.run({"Type:\xC3\xA4\xC3\xB6\xE2\x82\xAC!x"});  // "äö€!x"
    EXPECT_EQ(r.typed(), (std::vector<std::string>{"\xC3\xA4\xC3\xB6", "\xE2\x82\xAC!", "x"}));
}

TEST(Interpreter, ProducersAreCalledAfreshForEveryMention) {
    EngineRun r;
    r.clipboard_values = {"c1", "c2", "c3", "c4"};
    r.internet = false;
    r.run({"Assign {{~c~}}={{~clipboard.value~}}", "Type:{{~c~}}/{{~clipboard.value~}}",
           "Type:{{~clipboard.value~}}-{{~clipboard.value~}}", "Type:{{~internet.conn~}}"});
    // The second mention of a name calls its producer again although the first call already
    // replaced both occurrences.
    EXPECT_EQ(r.typed_text(), "c1/c2c3-c3False");
    // One clipboard call for each mention: one in the Assign, one in the second line and two in
    // the third.
    EXPECT_EQ(r.clipboard_calls, 4);
    EXPECT_EQ(r.internet_calls, 1);
}

// No events are recorded, and the clock stands at the 0.5 start delay alone, so none of these
// lines waits the facility pause either.
TEST(Interpreter, LinesThatDoNothing) {
    EngineRun r;
    EXPECT_EQ(r.run({"#Left-mouse click at (10, 10)", "Left-mouse at (1, 2)", "Hello there", "", "}",
                     "Assign ~}}x{{~=1"}),
              RunOutcome::Completed);
    EXPECT_TRUE(r.synth.events().empty());
    EXPECT_NEAR(r.clock.now(), 0.5, 1e-12);
}

// Four lines give five events: the release records a Move to its point before its MouseUp.
TEST(Interpreter, TheRecordedMiddleButtonIsReplayedLikeTheOthers) {
    EngineRun r;
    r.run({"Middle-mouse click at (500, 500)", "Middle-mouse press at (1, 2)",
           "Middle-mouse release at (3, 4)", "Middle-mouse press at (5, 6)"});
    const auto events = r.synth.events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].op, TraceEvent::Op::Click);
    EXPECT_EQ(events[0].to, (Point{500, 500}));
    EXPECT_EQ(events[1].op, TraceEvent::Op::MouseDown);
    EXPECT_EQ(events[3].op, TraceEvent::Op::MouseUp);
    for (const auto& e : events) {
        if (e.op != TraceEvent::Op::Move) {
            EXPECT_EQ(e.button, MouseButton::Middle);
        }
    }
    // The last press is never released by the run, so the button is still down until abort.
    EXPECT_TRUE(r.synth.button_held(MouseButton::Middle));
    r.interpreter->abort();
    EXPECT_FALSE(r.synth.button_held(MouseButton::Middle)) << "a stop releases it too";
}

// "Ctrl + +" splits on the plus signs into "ctrl" and two empty names. The Hotkey is still
// recorded, but flagged as not known. The Type line after it runs as usual.
TEST(Interpreter, UnknownKeyNamesPressNothingAndTheRunGoesOn) {
    EngineRun r;
    r.run({"Hotkey Ctrl + +", "Key volumeup  tap", "Type:z"});
    const auto events = r.synth.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].keys, (std::vector<std::string>{"ctrl", "", ""}));
    EXPECT_FALSE(events[0].known);
    EXPECT_EQ(events[1].key, "volumeup");
    EXPECT_TRUE(events[1].known);
    EXPECT_EQ(r.typed_text(), "z");
}

}  // namespace
}  // namespace pemiko
