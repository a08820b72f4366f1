/*
 * Checks the editor's block model. normalised_for_editor trims empty lines at both ends, drops
 * closing lines that close nothing and appends missing ones. block_depths gives each row the
 * number of blocks around it, plus one trailing entry, counting a closing line as inside its
 * block. Moves and deletions are first planned from the depths, then applied to lines and depths
 * together. Afterwards the depths must still equal block_depths of the new lines. Move-button
 * visibility is also derived from the depths.
 */
#include "core/editor_blocks.h"

#include <gtest/gtest.h>

#include "core/line_language.h"

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;
using Depths = std::vector<int>;

TEST(EditorBlocks, NormalisingTrimsEmptyEndsAndBalancesBlocks) {
    struct Case {
        Lines given;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {{"", "", "Wait 0.5", ""}, {"Wait 0.5"}},
        {{"Wait 0.5", "", "Key Enter Tap"}, {"Wait 0.5", "", "Key Enter Tap"}},
        {{"  ", "Wait 0.5"}, {"  ", "Wait 0.5"}},  // a line of blanks is not empty
        {{"Loop forever {", "Wait 0.5"}, {"Loop forever {", "Wait 0.5", "}"}},
        {{"}", "Wait 0.5"}, {"Wait 0.5"}},
        {{"If {{~diameter~}} < ~10~ {", "Loop forever {", "Wait 0.5"},
         {"If {{~diameter~}} < ~10~ {", "Loop forever {", "Wait 0.5", "}", "}"}},
        {{"#If {{~a~}} equals ~b~ {", "Wait 1"}, {"#If {{~a~}} equals ~b~ {", "Wait 1"}},
        {{"Loop forever {", "}", " } ", "Wait 1"}, {"Loop forever {", "}", "Wait 1"}},
        {{}, {}},
        {{"", ""}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalised_for_editor(c.given), c.expected) << ::testing::PrintToString(c.given);
}

TEST(EditorBlocks, DepthsCountEnclosingBlocksWithClosingLinesInside) {
    EXPECT_EQ(block_depths({"Loop forever {", "Wait 0.5", "}", "Key Enter Tap"}), (Depths{0, 1, 1, 0, 0}));
    EXPECT_EQ(block_depths({"If {{~diameter~}} < ~10~ {", "Loop forever {", "Wait 0.5", "}", "}"}),
              (Depths{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(block_depths({}), (Depths{0}));
}

TEST(EditorBlocks, ClosingRowIsFoundFromDepths) {
    const Depths depths =
        block_depths({"Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "}", "Wait 2"});
    // The depths are {0,1,2,2,1,0,0}. The closing row is the last row before depth returns to the
    // header's own depth. For row 0 that return comes at row 5, giving 4. For row 1 it comes at
    // row 4, giving 3.
    EXPECT_EQ(closing_row_of(depths, 0), 4);
    EXPECT_EQ(closing_row_of(depths, 1), 3);
    // A block that ends the workflow: the trailing entry counts.
    EXPECT_EQ(closing_row_of(block_depths({"Wait 1", "Loop forever {", "}"}), 1), 2);
}

// One move: the starting lines, the row to move, its direction, and the lines and depths expected
// after it.
struct MoveCase {
    const char* name;
    Lines lines;
    long row;
    bool up;
    Lines expected_lines;
    Depths expected_depths;
};

TEST(EditorBlocks, MovesCarryBlocksAndTakeTheDepthOfTheirNewPlace) {
    const Lines loop = {"Loop forever {", "Wait 0.5", "}", "Key Enter Tap"};
    const std::vector<MoveCase> cases = {
        {"line up into a block",
         loop,
         3,
         true,
         {"Loop forever {", "Wait 0.5", "Key Enter Tap", "}"},
         {0, 1, 1, 1, 0}},
        {"line up out of a block",
         loop,
         1,
         true,
         {"Wait 0.5", "Loop forever {", "}", "Key Enter Tap"},
         {0, 0, 1, 0, 0}},
        {"line down out of a block",
         loop,
         1,
         false,
         {"Loop forever {", "}", "Wait 0.5", "Key Enter Tap"},
         {0, 1, 0, 0, 0}},
        {"line down into a block",
         {"Wait 1", "Loop forever {", "Wait 2", "}"},
         0,
         false,
         {"Loop forever {", "Wait 1", "Wait 2", "}"},
         {0, 1, 1, 1, 0}},
        {"block down past a plain line",
         {"Loop forever {", "Wait 2", "}", "Wait 1"},
         0,
         false,
         {"Wait 1", "Loop forever {", "Wait 2", "}"},
         {0, 0, 1, 1, 0}},
        {"block down into the block below",
         {"Loop forever {", "}", "Loop multiple times 2 {", "Wait 1", "}"},
         0,
         false,
         {"Loop multiple times 2 {", "Loop forever {", "}", "Wait 1", "}"},
         {0, 1, 2, 1, 1, 0}},
        {"block down out of its enclosing block",
         {"Loop forever {", "Loop multiple times 2 {", "}", "}", "Wait 1"},
         1,
         false,
         {"Loop forever {", "}", "Loop multiple times 2 {", "}", "Wait 1"},
         {0, 1, 0, 1, 0, 0}},
        {"block up out of its enclosing block",
         {"Loop forever {", "Loop multiple times 2 {", "Wait 1", "}", "}"},
         1,
         true,
         {"Loop multiple times 2 {", "Wait 1", "}", "Loop forever {", "}"},
         {0, 1, 1, 0, 1, 0}},
        {"block up into the block above",
         {"Loop forever {", "Wait 1", "}", "Loop multiple times 2 {", "}"},
         3,
         true,
         {"Loop forever {", "Wait 1", "Loop multiple times 2 {", "}", "}"},
         {0, 1, 1, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        Lines lines = c.lines;
        Depths depths = block_depths(lines);
        const bool header = is_block_header(lines[static_cast<size_t>(c.row)]);
        // A header moves with its whole block, so the header flag decides whether one row or a
        // block is planned. An empty result means no move is possible.
        const auto move = c.up ? row_move_up(depths, c.row, header) : row_move_down(depths, c.row, header);
        ASSERT_TRUE(move) << c.name;
        apply_row_move(*move, lines, depths);
        EXPECT_EQ(lines, c.expected_lines) << c.name;
        EXPECT_EQ(depths, c.expected_depths) << c.name;
        EXPECT_EQ(depths, block_depths(lines)) << c.name << ": depths out of step with the lines";
    }
}

// Row 0 has nothing above it. The final block and the final line have nothing below them to pass,
// so each of these planned moves is empty.
TEST(EditorBlocks, MovesPastTheEndsDoNothing) {
    const Depths depths = block_depths({"Wait 1", "Loop forever {", "}"});
    EXPECT_FALSE(row_move_up(depths, 0, false));
    EXPECT_FALSE(row_move_down(depths, 1, true));  // the final block
    EXPECT_FALSE(row_move_down(block_depths({"Wait 1", "Wait 2"}), 1, false));
}

// Deleting a header also removes its closing line, and its body rises one level. Deleting a plain
// line removes only that line.
TEST(EditorBlocks, DeletingAHeaderTakesItsClosingLineAndLiftsTheBody) {
    struct Case {
        Lines lines;
        long row;
        Lines expected_lines;
        Depths expected_depths;
    };
    const std::vector<Case> cases = {
        {{"Loop forever {", "Wait 0.5", "}", "Key Enter Tap"}, 0, {"Wait 0.5", "Key Enter Tap"}, {0, 0, 0}},
        {{"Wait 1", "Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 2", "}", "}"},
         1,
         {"Wait 1", "If {{~a~}} equals ~b~ {", "Wait 2", "}"},
         {0, 0, 1, 1, 0}},
        {{"Wait 1", "Wait 2"}, 1, {"Wait 1"}, {0, 0}},
    };
    for (const auto& c : cases) {
        Lines lines = c.lines;
        Depths depths = block_depths(lines);
        // row_deletion plans from the lines and depths, and apply_row_deletion then updates both,
        // keeping them in step.
        apply_row_deletion(row_deletion(lines, depths, c.row), lines, depths);
        EXPECT_EQ(lines, c.expected_lines);
        EXPECT_EQ(depths, c.expected_depths);
    }
}

// In these cases the first row cannot move up and the last cannot move down. Closing lines get
// neither button. A header of the final block shows only up, while a line inside that block may
// still move down past its closing line.
TEST(EditorBlocks, MoveButtonsFollowPositionAndTheFinalBlockRule) {
    auto visible = [](const Lines& lines) {
        std::vector<std::pair<bool, bool>> out;
        for (const auto& b : move_button_visibility(lines, block_depths(lines)))
            out.emplace_back(b.up, b.down);
        return out;
    };
    using V = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(visible({"Wait 1"}), (V{{false, false}}));
    EXPECT_EQ(visible({"Wait 1", "Wait 2", "Wait 3"}), (V{{false, true}, {true, true}, {true, false}}));
    EXPECT_EQ(visible({"Wait 1", "Loop forever {", "Wait 2", "}"}),
              (V{{false, true}, {true, false}, {true, true}, {false, false}}));
    EXPECT_EQ(visible({"Loop forever {", "}", "Wait 1"}), (V{{false, true}, {false, false}, {true, false}}));
}

}  // namespace
}  // namespace pemiko
