/*
 * Tests the editor's structural edits against the text lines they leave behind: changing a row's
 * command kind, deleting and moving rows, the delete cross, saving, leaving with unsaved changes,
 * and File › Refresh. Each test opens lines through the fixture, acts on a row's widgets or on the
 * free functions move_command_up, move_command_down and delete_command, then compares
 * editor->lines() with the expected text. After most edits expect_consistent checks that the built
 * rows, the block depths and the rows' places on screen still agree with those lines. refresh
 * follows the editor into the frame that replaces it, so later checks act on the new one.
 */
#include <gtest/gtest.h>
#include <wx/testing.h>

#include <fstream>
#include <sstream>

#include "core/editor_blocks.h"
#include "core/line_language.h"
#include "core/workflow_file.h"
#include "editor_fixture.h"
#include "gui/editor/row_moves.h"
#include "gui/save_changes_dialog.h"
#include "gui/widget_helpers.h"
#include "gui/workflow_operations.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;
using Depths = std::vector<int>;

class EditorStructure : public EditorTest {
protected:
    // Every list in step, and every indent label showing its depth.
    void expect_consistent() {
        // ASSERT leaves this helper at the first mismatch, so the loop below never indexes lists
        // of the wrong length.
        ASSERT_EQ(editor->built_positions(), rows_up_to(editor->lines().size()));
        // Depths hold one entry more than there are lines, so two lines give three depths.
        ASSERT_EQ(editor->document.depths().size(), editor->lines().size() + 1);
        // Compares the stored depths with depths computed afresh from the lines, so an edit that
        // rewrites lines but leaves depths stale fails here.
        EXPECT_EQ(editor->document.depths(), block_depths(editor->lines()));
        int bottom_above = 0;  // each row stands right under the one above it
        for (size_t i = 0; i < editor->lines().size(); ++i) {
            wxBoxSizer* container = editor->view_of(row(i)).container;
            // In the whole scrolled area.
            const wxRect place(editor->edit->CalcUnscrolledPosition(container->GetPosition()), container->GetSize());
            // Rows must stack with no gap or overlap: each row's top is one past the previous
            // row's bottom (GetBottom is y + height - 1), and the first row starts at 0.
            EXPECT_EQ(place.y, bottom_above) << i;
            bottom_above = place.GetBottom() + 1;
            // The indent is 20 pixels per level, so depth 2 expects 40; a negative depth is
            // clamped to 0 and expects no width.
            EXPECT_EQ(indent_width(i), 20 * std::max(0, editor->document.depths()[i])) << i;
        }
    }

    // File › Refresh: the editor is replaced by a fresh one on the same lines.
    bool refresh() {
        editor->full_refresh();
        flush_events();
        // Pending events are flushed first; the replacement is then looked for among the selection
        // window's children as any EditFrame other than the current one.
        for (wxWindow* child : selection->GetChildren()) {
            if (auto* frame = dynamic_cast<EditFrame*>(child); frame && frame != editor) {
                // Rebinds the fixture's editor, so every later helper call acts on the new frame.
                editor = frame;
                return true;
            }
        }
        // No other EditFrame was found; callers assert on this result.
        return false;
    }
};

// Picking a kind rewrites the line into that kind's form, keeping what fits: the coordinates
// survive double-click to mouse-move, while a wait turned into a mouse button becomes a default
// click at (10, 10).
TEST_F(EditorStructure, ChangingTheKindRewritesTheLineAndRebuildsOnlyThatRow) {
    struct Case {
        std::string line;
        std::string kind;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Double-click at (284, 531)", "Mouse-move", "Mouse-move to (284, 531)"},
        {"Wait 0.5", "Mouse button", "Left-mouse click at (10, 10)"},
        {"Wait 0.5", "Comment", "#Wait 0.5"},
        {"Left-mouse click at (1, 2)", "Wait", "Wait"},
        {"Key Foo Tap", "Special key", "Key Backspace Tap"},
        {"Wait 0.5", "Hotkey", "Hotkey"},
        {"Wait 0.5", "Wait", "Wait 0.5"},
    };
    Lines lines;
    for (const auto& c : cases) lines.push_back(c.line);
    open(lines);
    // Sizers taken before any pick, so the check after the loop shows that no row was replaced.
    const auto rows_before = built_rows();
    for (size_t i = 0; i < cases.size(); ++i) {
        pick(command_box(i), cases[i].kind);
        EXPECT_EQ(editor->lines()[i], cases[i].expected) << cases[i].line << " -> " << cases[i].kind;
        EXPECT_EQ(command_box(i)->GetValue(), cases[i].kind);
    }
    EXPECT_EQ(built_rows(), rows_before) << "rows keep their place and sizer";
    // Row 2 became "#Wait 0.5", yet its text box shows the line without the '#'.
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(2)[0]->GetValue(), "Wait 0.5")
        << "the comment box shows the old line";
    // Row 3 went from a click to the bare line "Wait", whose number box shows 0.
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(3)[0]->GetValue(), "0") << "a new wait row starts at 0";
    expect_consistent();
}

TEST_F(EditorStructure, ChangesToAndFromBlockKindsAddAndRemoveClosingLines) {
    open({"Wait 1", "Wait 2"});
    // A block kind adds its closing "}" right after the header, so "Wait 2" moves from index 1 to
    // index 2.
    pick(command_box(0), "Conditional");
    EXPECT_EQ(editor->lines(), (Lines{"If {{~Var~}} equals ~value~ {", "}", "Wait 2"}));
    expect_consistent();

    // Body lines moved in, then the header turned back into a plain line: they move one level out.
    move_command_up(*editor, row(2));
    // One move up takes "Wait 2" into the block, in front of the closing line.
    EXPECT_EQ(editor->lines(), (Lines{"If {{~Var~}} equals ~value~ {", "Wait 2", "}"}));
    pick(command_box(0), "Wait");
    // The header turned into a plain wait loses its "}", and its former body line stays after it.
    EXPECT_EQ(editor->lines(), (Lines{"Wait", "Wait 2"}));
    expect_consistent();
}

TEST_F(EditorStructure, ChangingABlockHeaderRemovesItsOwnClosingLineOnly) {
    open({"Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "}", "Wait 2"});
    pick(command_box(0), "Wait");
    // Only the outer loop's final "}" goes; the inner conditional keeps its own closing line.
    EXPECT_EQ(editor->lines(), (Lines{"Wait", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "Wait 2"}));
    expect_consistent();

    close_editor();
    open({"If {{~a~}} equals ~b~ {", "Wait 1", "}"});
    pick(command_box(0), "Loop");
    // Changing one block kind into another swaps only the header for the new kind's default and
    // keeps the body and "}".
    EXPECT_EQ(editor->lines(), (Lines{"Loop multiple times 1 {", "Wait 1", "}"}))
        << "the body stays in the new block";
    expect_consistent();
}

// Each case reopens its lines, applies one operation to one row and checks lines, depths and row
// places afterwards.
TEST_F(EditorStructure, DeletingAndMovingKeepRowsAndDepthsInStep) {
    enum class Op { Delete, Up, Down };
    struct Case {
        const char* name;
        Lines lines;
        size_t row;
        Op op;
        Lines expected;
    };
    const Lines loop = {"Loop forever {", "Wait 0.5", "}", "Key Enter Tap"};
    const std::vector<Case> cases = {
        {"delete a header", loop, 0, Op::Delete, {"Wait 0.5", "Key Enter Tap"}},
        {"delete a plain line", loop, 1, Op::Delete, {"Loop forever {", "}", "Key Enter Tap"}},
        {"delete a header whose block ends the workflow",
         {"Wait 1", "Loop forever {", "Wait 2", "}"},
         1,
         Op::Delete,
         {"Wait 1", "Wait 2"}},
        {"up into a block", loop, 3, Op::Up, {"Loop forever {", "Wait 0.5", "Key Enter Tap", "}"}},
        {"up out of a block", loop, 1, Op::Up, {"Wait 0.5", "Loop forever {", "}", "Key Enter Tap"}},
        {"first row up", loop, 0, Op::Up, loop},
        {"block down into the next block",
         {"Loop forever {", "}", "Loop multiple times 2 {", "Wait 1", "}"},
         0,
         Op::Down,
         {"Loop multiple times 2 {", "Loop forever {", "}", "Wait 1", "}"}},
        {"block down out of its block",
         {"Loop forever {", "Loop multiple times 2 {", "}", "}", "Wait 1"},
         1,
         Op::Down,
         {"Loop forever {", "}", "Loop multiple times 2 {", "}", "Wait 1"}},
        {"block down past a plain line",
         {"Loop forever {", "Wait 2", "}", "Wait 1"},
         0,
         Op::Down,
         {"Wait 1", "Loop forever {", "Wait 2", "}"}},
    };
    for (const auto& c : cases) {
        // close_editor at the end of each case lets the next one start from a fresh editor.
        open(c.lines);
        // Rows other than the moved or deleted ones are kept, not rebuilt.
        std::vector<wxBoxSizer*> kept = built_rows();
        wxBoxSizer* acted_on = row(c.row);
        switch (c.op) {
            case Op::Delete:
                delete_command(*editor, acted_on);
                break;
            case Op::Up:
                move_command_up(*editor, acted_on);
                break;
            case Op::Down:
                move_command_down(*editor, acted_on);
                break;
        }
        EXPECT_EQ(editor->lines(), c.expected) << c.name;
        expect_consistent();
        // Deletion removes a sizer, so only moves can keep the same set; sorting compares the sets
        // regardless of the rows' new order.
        if (c.op != Op::Delete) {
            std::sort(kept.begin(), kept.end());
            auto now = built_rows();
            std::sort(now.begin(), now.end());
            EXPECT_EQ(now, kept) << c.name;
        }
        close_editor();
    }
}

TEST_F(EditorStructure, TheDeleteCrossRemovesItsRow) {
    open({"Wait 1", "Wait 2"});
    auto found = matching_widget_in_edit_row(row(0), "delete_x");
    ASSERT_TRUE(found);
    // The click goes straight to the cross's own event handler as a real click would, and
    // flush_events runs whatever that click queued.
    wxCommandEvent click(wxEVT_BUTTON, found.widget->GetId());
    click.SetEventObject(found.widget);
    found.widget->GetEventHandler()->ProcessEvent(click);
    flush_events();
    EXPECT_EQ(editor->lines(), Lines{"Wait 2"});
    expect_consistent();
}

TEST_F(EditorStructure, SavingWritesTheEditedLinesAndLeavingAsksFirst) {
    open({"Wait 0.5"});
    // Typing 2 into the wait's box gives "Wait 2.0" in the file, and add_command appends the
    // default click line.
    type(widgets_of_type<wxTextCtrl>(0)[0], "2");
    editor->add_command();
    ASSERT_TRUE(save_to_file(*editor));
    std::ifstream file(selection->workflow_path_name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(),
              workflow_file_text(editor->configuration_id, {"Wait 2.0", "Left-mouse click at (10, 10)"}));
    EXPECT_FALSE(editor->has_unsaved_changes());

    type(widgets_of_type<wxTextCtrl>(0)[0], "3");
    ASSERT_TRUE(editor->has_unsaved_changes());
    bool left = true;
    // The save question is answered with Cancel, so close_window returns false, the editor stays
    // shown and keeps the unsaved "Wait 3.0".
    wxTEST_DIALOG(left = close_window(*editor),
                  wxExpectModal<wxDialog>(wxID_CANCEL).Describe("the save question"));
    EXPECT_FALSE(left);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->lines()[0], "Wait 3.0");
}

TEST_F(EditorStructure, RefreshKeepsUnsavedChangesUnsaved) {
    open({});
    editor->add_command();
    // The line added before the refresh is still there in the new editor and still counts as
    // unsaved.
    ASSERT_TRUE(refresh());
    EXPECT_EQ(editor->lines(), Lines{"Left-mouse click at (10, 10)"});
    EXPECT_TRUE(editor->has_unsaved_changes());
}

TEST_F(EditorStructure, RowWidgetsKeepTheirWidthsAfterARefresh) {
    open({"Assign {{~Name~}}=x", "If {{~Name~}} equals ~b~ {", "}", "Hotkey ctrl+s"});
    auto widths = [this] {
        // Lays the rows out first so the sizes read are current; rows 0, 1 and 3 are measured,
        // skipping the closing "}" at row 2.
        editor->lay_out_rows();
        std::vector<int> found;
        for (size_t k : {0u, 1u, 3u})
            for (wxWindow* widget : widgets(k)) found.push_back(widget->GetSize().x);
        return found;
    };
    const std::vector<int> first = widths();
    ASSERT_TRUE(refresh());
    EXPECT_EQ(widths(), first);
}

}  // namespace
}  // namespace pemiko::testing
