// Workflows written to exhaust a run: deep nesting, values that double, counts and waits of
// astronomical size. The run refuses or stops with a clear error, or finishes exactly.

#include <gtest/gtest.h>

#include "core/block_structure.h"
#include "engine_fixture.h"

namespace pemiko {
namespace {

using testing::EngineRun;
using Lines = std::vector<std::string>;

// 40,000 nested openings. Refusal happens before any input and before the start delay is slept:
// the events and sleeps stay empty.
TEST(InterpreterLimits, NestingPastTheLimitIsRefusedBeforeAnyInput) {
    Lines lines(40'000, "Loop multiple times 1 {");
    lines.push_back("Type:deep");
    lines.insert(lines.end(), 40'000, "}");
    EngineRun r;
    try {
        r.run(lines);
        FAIL() << "the run was not refused";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Line 201 opens a block nested more than 200 deep", 0), 0u)
            << e.what();
    }
    EXPECT_TRUE(r.synth.events().empty());
    EXPECT_TRUE(r.clock.sleeps.empty());

    // At the limit it runs.
    Lines allowed(kMaxBlockDepth, "Loop multiple times 1 {");
    allowed.push_back("Type:deep");
    allowed.insert(allowed.end(), kMaxBlockDepth, "}");
    EngineRun ok;
    EXPECT_EQ(ok.run(allowed), RunOutcome::Completed);
    EXPECT_EQ(ok.typed_text(), "deep");
}

// v0 holds 1500 bytes and each vi doubles the one before, so vi holds 1500 × 2^i bytes. The cap is
// hit long before v40, and the run throws ValueTooLarge before "Type:never".
TEST(InterpreterLimits, AValueThatKeepsDoublingStopsTheRun) {
    Lines lines = {"Assign {{~v0~}} = " + std::string(1500, 'x')};
    for (int i = 1; i <= 40; ++i)
        lines.push_back("Assign {{~v" + std::to_string(i) + "~}} = {{~v" + std::to_string(i - 1) + "~}}{{~v" +
                        std::to_string(i - 1) + "~}}");
    lines.push_back("Type:never");
    EngineRun r;
    EXPECT_THROW(r.run(lines), ValueTooLarge);
    EXPECT_TRUE(r.typed().empty());
    // The largest value held stays below the cap.
    for (const auto& [name, value] : r.interpreter->variables()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            EXPECT_LE(text->size(), kMaxValueBytes) << name;
        }
    }
}

// A dry run: the virtual clock of the command line.
struct VirtualRun {
    // The interpreter is built with pause 0.1, no mouse duration, no type interval and empty
    // variable sources, and it is rebuilt on each call.
    VirtualClock clock;
    TraceInputSynth synth{clock};
    std::optional<RunOutcome> run(Lines lines) {
        Interpreter interpreter(synth, clock, ExecutionOptions{0.1, 0, 0}, {},
                                special_key_names_to_release());
        return interpreter.run(std::move(lines));
    }
};

// The comparison is exact, not near: 0.5 of start delay plus precisely the waited seconds, even
// for a billion seconds.
TEST(InterpreterLimits, VirtualWaitsAreExactAndTakeOneStep) {
    struct Case {
        const char* line;
        double seconds;
    };
    for (const auto& [line, seconds] :
         {Case{"Wait 99999999", 99999999}, Case{"Wait 1000000000", 1e9}, Case{"Wait 2.75", 2.75}}) {
        SCOPED_TRACE(line);
        VirtualRun r;
        EXPECT_EQ(r.run({line}), RunOutcome::Completed);
        EXPECT_EQ(r.clock.now(), 0.5 + seconds);
    }
}

// The body holds only a comment and a blank line, so a count of 1e23 must still end; only "after"
// is typed.
TEST(InterpreterLimits, ALoopThatDoesNothingEndsWhateverItsCount) {
    VirtualRun r;
    EXPECT_EQ(r.run({"Loop multiple times 100000000000000000000000 {", "# nothing", "", "}", "Type:after"}),
              RunOutcome::Completed);
    std::string typed;
    for (const auto& e : r.synth.events()) typed += e.text;
    EXPECT_EQ(typed, "after");
}

}  // namespace
}  // namespace pemiko
