/*
 * Tests WorkflowDocument, which holds a workflow's lines with a block depth per row, and the
 * DocumentChange reports its edits return. Opening and whole replacements normalise the lines:
 * blank lines go and open blocks get closing lines. Single edits carry blocks as units and keep
 * the depths equal to what block_depths counts. Each edit test replays the report on a Mirror
 * copied from the document before the edit, so a report missing a step shows as a mismatch. An
 * edit that changes nothing returns an empty report.
 */
#include "core/workflow_document.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;
using Depths = std::vector<int>;

// Depths here are 0, 1, 1, 0 plus a trailing 0. The closing line sits at the depth of the body it
// ends, and the key after it is back at 0.
const Lines kLoopThenKey = {"Loop forever {", "Wait 0.5", "}", "Key Enter Tap"};

// What a view holds: a copy of every line and depth, kept only by following the change reports.
struct Mirror {
    // Copies both vectors once. After that only follow changes them, asking the document just for
    // the rows a step names.
    explicit Mirror(const WorkflowDocument& document) : lines(document.lines()), depths(document.depths()) {}

    void follow(const WorkflowDocument& document, const DocumentChange& change) {
        // A reset report carries no steps to replay, so the whole state is copied again.
        if (change.reset) {
            lines = document.lines();
            depths = document.depths();
            return;
        }
        // Steps are replayed in report order, so each row index refers to the rows as the earlier
        // steps left them. Inserted and rewritten rows take their text and depth from the document
        // after the whole edit.
        for (const RowChange& step : change.steps) {
            const auto at = static_cast<size_t>(step.row);
            switch (step.type) {
                case RowChange::Type::Inserted:
                    lines.insert(lines.begin() + step.row, document.line(step.row));
                    depths.insert(depths.begin() + step.row, document.depth(step.row));
                    break;
                case RowChange::Type::Removed:
                    lines.erase(lines.begin() + step.row);
                    depths.erase(depths.begin() + step.row);
                    break;
                case RowChange::Type::Moved:
                    // Lines and depths are moved with the same indices, so each line keeps its own
                    // depth.
                    move_entry(lines, step.row, step.to);
                    move_entry(depths, step.row, step.to);
                    break;
                case RowChange::Type::TextChanged:
                    lines[at] = document.line(step.row);
                    break;
                case RowChange::Type::DepthChanged:
                    depths[at] = document.depth(step.row);
                    break;
            }
        }
        // The trailing depth belongs to no row.
        depths.back() = document.depths().back();
    }

    Lines lines;
    // Has one more entry than lines: the constructor cases below end with an extra trailing depth
    // that belongs to no row.
    Depths depths;
};

TEST(WorkflowDocument, OpeningNormalisesAndCountsAsChangedUntilSaved) {
    // The blank first and last lines are dropped and the open loop gets its closing line. The
    // document therefore differs from the lines it was given.
    WorkflowDocument document({"", "Loop forever {", "Wait 0.5", ""}, "Daily");
    EXPECT_EQ(document.lines(), (Lines{"Loop forever {", "Wait 0.5", "}"}));
    EXPECT_EQ(document.depths(), (Depths{0, 1, 1, 0}));
    EXPECT_TRUE(document.has_unsaved_changes()) << "balancing the blocks changed the workflow";
    document.mark_saved();
    EXPECT_FALSE(document.has_unsaved_changes());
    // Renaming alone makes the document unsaved, so the name counts as part of what is saved.
    document.rename("Weekly");
    EXPECT_TRUE(document.has_unsaved_changes());

    // Lines that need no normalising open as saved.
    WorkflowDocument clean({"Wait 1"}, "Daily");
    EXPECT_FALSE(clean.has_unsaved_changes());
    // An empty list passed as the third argument makes the document unsaved even though its lines
    // needed no normalising.
    WorkflowDocument from_snapshot({"Wait 1"}, "Daily", Lines{});
    EXPECT_TRUE(from_snapshot.has_unsaved_changes()) << "the snapshot stands for the saved lines";
    clean.set_line(0, "Wait 2");
    EXPECT_TRUE(clean.has_unsaved_changes());
}

// Deleting a header also removes its closing line and lifts its body one level. Deleting a body
// line leaves an empty block. A row past the end changes nothing.
TEST(WorkflowDocument, DeletingABlockHeaderTakesItsClosingLineAndMovesTheBodyOut) {
    struct Case {
        Lines lines;
        long row;
        Lines expected;
        Depths depths;
    };
    // In the second case the If drops from depth 1 to 0 and its Wait from 2 to 1, while the
    // trailing 0 stays.
    const std::vector<Case> cases = {
        {kLoopThenKey, 0, {"Wait 0.5", "Key Enter Tap"}, {0, 0, 0}},
        {{"Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "}"},
         0,
         {"If {{~a~}} equals ~b~ {", "Wait 1", "}"},
         {0, 1, 1, 0}},
        {kLoopThenKey, 1, {"Loop forever {", "}", "Key Enter Tap"}, {0, 1, 0, 0}},
        {kLoopThenKey, 9, kLoopThenKey, {0, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh document, so the mirror check covers exactly one edit.
        WorkflowDocument document(c.lines, "w");
        Mirror mirror(document);
        mirror.follow(document, document.delete_row(c.row));
        EXPECT_EQ(document.lines(), c.expected) << c.row;
        EXPECT_EQ(document.depths(), c.depths) << c.row;
        EXPECT_EQ(mirror.lines, document.lines());
        EXPECT_EQ(mirror.depths, document.depths());
    }
}

TEST(WorkflowDocument, MovesCarryBlocksAndTakeTheDepthOfTheirNewPlace) {
    struct Case {
        Lines lines;
        long row;
        bool up;
        Lines expected;
        Depths depths;
    };
    const Lines block_then_loop = {"If {{~a~}} equals ~b~ {", "Wait 1", "}", "Loop forever {", "Wait 2", "}"};
    // The first case moves the key up past the closing line into the loop body at depth 1. The
    // second moves the Wait up past its header, leaving an empty loop. Row 0 cannot go up, and its
    // report leaves the mirror unchanged.
    const std::vector<Case> cases = {
        {kLoopThenKey, 3, true, {"Loop forever {", "Wait 0.5", "Key Enter Tap", "}"}, {0, 1, 1, 1, 0}},
        {kLoopThenKey, 1, true, {"Wait 0.5", "Loop forever {", "}", "Key Enter Tap"}, {0, 0, 1, 0, 0}},
        {kLoopThenKey, 0, true, kLoopThenKey, {0, 1, 1, 0, 0}},
        // A block past the header of the block below enters it as its first lines.
        {block_then_loop,
         0,
         false,
         {"Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "Wait 2", "}"},
         {0, 1, 2, 2, 1, 1, 0}},
        // Past the closing line of its enclosing block it leaves that block.
        {{"Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "}"},
         1,
         false,
         {"Loop forever {", "}", "If {{~a~}} equals ~b~ {", "Wait 1", "}"},
         {0, 1, 0, 1, 1, 0}},
        // A plain line down past a plain line keeps its depth.
        {{"Wait 1", "Wait 2"}, 0, false, {"Wait 2", "Wait 1"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        WorkflowDocument document(c.lines, "w");
        Mirror mirror(document);
        // Depending on the up flag, the single edit is move_up or move_down, and its report is
        // replayed at once.
        mirror.follow(document, c.up ? document.move_up(c.row) : document.move_down(c.row));
        EXPECT_EQ(document.lines(), c.expected) << c.row << (c.up ? " up" : " down");
        EXPECT_EQ(document.depths(), c.depths) << c.row;
        EXPECT_EQ(mirror.lines, document.lines());
        EXPECT_EQ(mirror.depths, document.depths());
    }
}

TEST(WorkflowDocument, ChangingTheKindAddsOrRemovesTheClosingLine) {
    WorkflowDocument document({"Wait 0.5", "Key Enter Tap"}, "w");
    Mirror mirror(document);
    // A plain line turned into a Conditional gets the default If header as its text and an empty
    // closing line right after it.
    mirror.follow(document, document.change_kind(0, EditorKind::Conditional));
    EXPECT_EQ(document.lines(), (Lines{"If {{~Var~}} equals ~value~ {", "}", "Key Enter Tap"}));
    EXPECT_EQ(document.depths(), (Depths{0, 1, 0, 0}));

    // Loop on a conditional keeps its closing line and body.
    mirror.follow(document, document.move_up(2));
    // After the key moved up into the If, changing the header to a Loop rewrites only the header,
    // so the key stays as its body and the closing line stays after it.
    mirror.follow(document, document.change_kind(0, EditorKind::Loop));
    EXPECT_EQ(document.lines(), (Lines{"Loop multiple times 1 {", "Key Enter Tap", "}"}));

    EXPECT_TRUE(document.change_kind(0, EditorKind::Loop).empty()) << "the same kind changes nothing";

    // A header that stops being one loses its own closing line, not an inner one.
    mirror.follow(document, document.change_kind(1, EditorKind::Conditional));
    ASSERT_EQ(document.lines(),
              (Lines{"Loop multiple times 1 {", "If {{~Var~}} equals ~value~ {", "}", "}"}));
    // Row 0 becoming a Wait removes the last closing line, the one matching it. The inner If then
    // drops to depth 0 and its closing line to 1.
    mirror.follow(document, document.change_kind(0, EditorKind::Wait));
    EXPECT_EQ(document.lines(), (Lines{"Wait", "If {{~Var~}} equals ~value~ {", "}"}));
    EXPECT_EQ(document.depths(), (Depths{0, 0, 1, 0}));
    EXPECT_EQ(mirror.lines, document.lines());
    EXPECT_EQ(mirror.depths, document.depths());
}

TEST(WorkflowDocument, ARewriteThatStopsOpeningABlockCountsTheDepthsAgain) {
    WorkflowDocument document(kLoopThenKey, "w");
    Mirror mirror(document);
    // Commenting out a header with set_line stops it opening a block, so the depths are counted
    // afresh rather than adjusted row by row. Afterwards, deleting or moving up row 2 reports no
    // change.
    mirror.follow(document, document.set_line(0, "#Loop forever {"));
    EXPECT_EQ(document.depths(), block_depths(document.lines()));
    EXPECT_EQ(mirror.depths, document.depths());
    EXPECT_TRUE(document.delete_row(2).empty()) << "a closing line goes only with its header";
    EXPECT_TRUE(document.move_up(2).empty());
}

TEST(WorkflowDocument, WholeReplacementsComeNormalisedAndOnlyWhenTheLinesDiffer) {
    WorkflowDocument document({"Wait 1", "Key Enter Tap"}, "w");
    // Identical lines give an empty report. Differing lines come back normalised, with a single
    // reset report instead of row steps.
    EXPECT_TRUE(document.replace_all({"Wait 1", "Key Enter Tap"}).empty());
    EXPECT_TRUE(document.replace_all({"Wait 1", "Loop forever {", ""}).reset);
    EXPECT_EQ(document.lines(), (Lines{"Wait 1", "Loop forever {", "}"}));
    EXPECT_EQ(document.depths(), (Depths{0, 0, 1, 0}));

    EXPECT_TRUE(document.merge_recording({}, RecordMethod::Overwrite).empty()) << "an empty recording changes nothing";
    // Append puts the recording after the existing rows, and Overwrite replaces them all.
    document.merge_recording({"Wait 2"}, RecordMethod::Append);
    EXPECT_EQ(document.lines(), (Lines{"Wait 1", "Loop forever {", "}", "Wait 2"}));
    document.merge_recording({"Key Tab Tap"}, RecordMethod::Overwrite);
    EXPECT_EQ(document.lines(), (Lines{"Key Tab Tap"}));

    WorkflowDocument loop({"Wait 1", "Loop forever {", "}", "Wait 2"}, "w");
    // With the loop header at row 1, rows 0 and 3 become its body in their old order. The loop
    // itself moves to the top, and the whole change is reported as a reset.
    EXPECT_TRUE(loop.move_into_loop(1, {0, 3}).reset);
    EXPECT_EQ(loop.lines(), (Lines{"Loop forever {", "Wait 1", "Wait 2", "}"}));
    EXPECT_EQ(loop.depths(), (Depths{0, 1, 1, 1, 0}));
}

// Checked rows are deleted as a set. A closing line among them is ignored, a header takes its
// closing line, and indices past the end are skipped. A row reached both as checked and as a
// header's closing line goes only once.
TEST(WorkflowDocument, DeletingSeveralSkipsClosingLinesAndDeletesEachOnce) {
    struct Case {
        std::vector<std::size_t> checked;
        Lines expected;
    };
    // {0, 2} removes the header with its closing line but keeps the Wait it held. {1, 40} removes
    // only the Wait.
    const std::vector<Case> cases = {
        {{2}, kLoopThenKey},
        {{0, 2}, {"Wait 0.5", "Key Enter Tap"}},
        {{0, 1, 2, 3}, {}},
        {{}, kLoopThenKey},
        {{1, 40}, {"Loop forever {", "}", "Key Enter Tap"}},
    };
    for (const auto& c : cases) {
        WorkflowDocument document(kLoopThenKey, "w");
        Mirror mirror(document);
        mirror.follow(document, document.delete_rows(c.checked));
        EXPECT_EQ(document.lines(), c.expected);
        EXPECT_EQ(mirror.lines, document.lines());
        EXPECT_EQ(mirror.depths, document.depths());
    }
}

TEST(WorkflowDocument, VariablesInScopeAreAssignedAboveOrComeFromAnEnclosingLoop) {
    WorkflowDocument document({"Assign {{~Name~}}=Tomas Brel", "Loop for each element in list [1`'`2] {",
                               "Type:a", "}", "Loop for each row in table [Name`'`ID`'''`x`'`1] {",
                               "#Assign {{~Hidden~}}=x", "Type:b", "}", "Type:c"},
                              "w");
    using Names = std::vector<std::string>;
    // Row 0 itself assigns Name, yet Name is not in scope there, so a row sees only assignments
    // above it.
    EXPECT_EQ(document.variables_in_scope(0), Names{});
    // Inside the list loop the names are Name, assigned above, and loop.list.var from the loop.
    EXPECT_EQ(document.variables_in_scope(2), (Names{"Name", "loop.list.var"}));
    // The table loop gives one name per column of its header row, while the commented Assign above
    // row 6 adds nothing.
    EXPECT_EQ(document.variables_in_scope(6), (Names{"Name", "loop.table.Name", "loop.table.ID"}));
    EXPECT_EQ(document.variables_in_scope(8), Names{"Name"}) << "below both loops";
}

TEST(WorkflowDocument, MoveButtonsKeepTheLastTopLevelBlockFromGoingDown) {
    const Lines lines = {"Wait 1", "Loop forever {", "Wait 2", "}"};
    WorkflowDocument document(lines, "w");
    // move_button_visibility, computed from the lines and depths, is the reference that each row's
    // answer must match.
    const auto expected = move_button_visibility(document.lines(), document.depths());
    for (long k = 0; k < document.size(); ++k) {
        EXPECT_EQ(document.move_buttons(k).up, expected[static_cast<size_t>(k)].up) << k;
        EXPECT_EQ(document.move_buttons(k).down, expected[static_cast<size_t>(k)].down) << k;
    }
    // The loop at row 1 is the last top-level block, so its down button stays hidden until a line
    // is appended. That line lands after the closing line, at depth 0.
    EXPECT_FALSE(document.move_buttons(1).down);
    document.append("Left-mouse click at (10, 10)");
    EXPECT_TRUE(document.move_buttons(1).down) << "after +, the block can go down again";
    EXPECT_EQ(document.depth(4), 0);
}

// Whatever the edits, a view that follows only the change reports holds the document's lines.
TEST(WorkflowDocument, ChangeReportsAloneKeepAViewInStep) {
    // The palette holds only plain lines and a comment, so blocks appear only through change_kind.
    const Lines palette = {"Wait 1", "Key Enter Tap", "#note", "Type:hello"};
    WorkflowDocument document({"Wait 0", "Loop forever {", "Wait 1", "}"}, "w");
    Mirror mirror(document);
    // A fixed seed replays the same 2000 edits on every run, so a reported failing step can be
    // reproduced.
    std::mt19937 random(19);
    for (int step = 0; step < 2000; ++step) {
        const long n = document.size();
        const long row = n == 0 ? 0 : static_cast<long>(random() % static_cast<unsigned>(n));
        DocumentChange change;
        // Six outcomes: the default branch rewrites a plain line, while the other five edit rows
        // regardless of kind.
        switch (random() % 6) {
            case 0:
                change = document.move_up(row);
                break;
            case 1:
                change = document.move_down(row);
                break;
            case 2:
                change = document.delete_row(row);
                break;
            case 3:
                change = document.append(palette[random() % palette.size()]);
                break;
            case 4:
                // Turning rows into Loops, Conditionals and Waits keeps adding and removing
                // closing lines, the case most likely to put a report out of step.
                change = document.change_kind(row, std::array{EditorKind::Loop, EditorKind::Conditional,
                                                              EditorKind::Wait}[random() % 3]);
                break;
            default:
                // Rows rewrite their own line; blocks change only through a change of kind.
                if (n > 0 && !is_block_header(document.line(row)) && !is_closing_line(document.line(row)))
                    change = document.set_line(row, "Wait " + std::to_string(step));
                break;
        }
        // A document emptied by deletions gets one line back. The append's steps join the same
        // report, so the mirror replays the deletion and the refill together.
        if (document.empty()) change.append(document.append("Wait 0"));
        mirror.follow(document, change);
        ASSERT_EQ(mirror.lines, document.lines()) << "step " << step;
        ASSERT_EQ(mirror.depths, document.depths()) << "step " << step;
        // Besides matching the mirror, the depths must equal block_depths counted afresh from the
        // lines after every kind of edit.
        ASSERT_EQ(document.depths(), block_depths(document.lines())) << "step " << step;
    }
}

}  // namespace
}  // namespace pemiko
