/*
 * Tests helpers for a loop block in a workflow: which lines may be offered for moving into it, and
 * the line list after ticked lines are moved in. The block is given by its header index, here 2,
 * with its closing brace at 4.
 */
#include "core/loop_commands_move.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

const std::vector<std::string> kWorkflow = {"A", "B", "Loop forever {", "body", "}", "C"};

TEST(LoopCommandsMove, ChoicesStandAtTheirLinePositions) {
    // The block's own header, body and closing brace are blanked, so only A, B and C can be
    // ticked.
    EXPECT_EQ(loop_command_choices(kWorkflow, 2), (std::vector<std::string>{"A", "B", "", "", "", "C"}));
    EXPECT_TRUE(has_lines_outside_block(kWorkflow, 2));
    EXPECT_FALSE(has_lines_outside_block({"Loop forever {", "x", "}"}, 0));
    EXPECT_FALSE(has_lines_outside_block({"Loop forever {", "x"}, 0));  // never closed
}

TEST(LoopCommandsMove, TickedLinesMoveIntoTheBlock) {
    struct Case {
        std::vector<int> ticked;
        std::vector<std::string> lines;
    };
    // A, from before the block, lands right after the header, and C, from after it, lands just
    // before the closing brace. Moved lines keep their file order whatever the tick order, and
    // ticks on the block or out of range change nothing.
    for (const Case& c : {
             Case{{0, 5}, {"B", "Loop forever {", "A", "body", "C", "}"}}, Case{{}, kWorkflow},
             Case{{1, 0}, {"Loop forever {", "A", "B", "body", "}", "C"}},
             Case{{2, 3, 4, 9, -1}, kWorkflow},  // entries of the block itself and stray positions
         }) {
        EXPECT_EQ(lines_with_commands_moved_into_loop(kWorkflow, 2, c.ticked), c.lines);
    }
}

TEST(LoopCommandsMove, NestedHeaderMovesAloneAndInnerLoopsWork) {
    const std::vector<std::string> lines = {"If {{~x~}} Equals ~1~ {", "Loop forever {", "}", "Wait 1", "}"};
    // The inner loop (1..2) takes "Wait 1" from after it and the conditional header from before it.
    EXPECT_EQ(lines_with_commands_moved_into_loop(lines, 1, {0, 3}),
              (std::vector<std::string>{"Loop forever {", "If {{~x~}} Equals ~1~ {", "Wait 1", "}", "}"}));
}

}  // namespace
}  // namespace pemiko
