// Long workflows build the rows out of view when they come into view. A waiting row is in every
// row list with its line and depth, and once built it must look as if it had been built at once,
// whatever was deleted or moved around it in the meantime.

#include <gtest/gtest.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "core/text_util.h"
#include "core/workflow_file.h"
#include "editor_fixture.h"
#include "gui/editor/growing_text_ctrl.h"
#include "gui/editor/row_moves.h"
#include "gui/workflow_operations.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

class LongWorkflow : public EditorTest {
protected:
    // "Wait 1", "Wait 2", ...: a built row's wait box tells which line it was built from.
    static Lines numbered_waits(size_t count) {
        Lines lines;
        for (size_t k = 1; k <= count; ++k) lines.push_back("Wait " + std::to_string(k));
        return lines;
    }

    bool waiting(size_t position) const {
        return row_is_waiting(editor->edit_row_widget_sizers.at(position));
    }

    void scroll_to_end() {
        editor->edit->Scroll(0, editor->edit->GetVirtualSize().y);
        flush_events();
    }

    // Every row, built now, shows its own line's wait and its own depth.
    void expect_rows_match_lines() {
        ASSERT_EQ(editor->edit_row_widget_sizers.size(), editor->lines().size());
        for (size_t k = 0; k < editor->lines().size(); ++k) {
            const std::string& line = editor->lines()[k];
            if (line.rfind("Wait ", 0) != 0) continue;
            const auto boxes = widgets_of_type<wxTextCtrl>(k);
            ASSERT_FALSE(boxes.empty()) << k;
            EXPECT_EQ(boxes.front()->GetValue().ToStdString(), line.substr(5)) << k;
            EXPECT_EQ(indent_width(k), 20 * editor->document.depths()[k]) << k;
        }
    }
};

TEST_F(LongWorkflow, RowsOutOfViewWaitUntilScrolledTo) {
    Lines lines = numbered_waits(200);
    lines[150] = "Assign {{~Name~}}=x";
    open(lines);

    ASSERT_EQ(editor->lines().size(), 200u);
    EXPECT_EQ(editor->edit_row_widget_sizers.size(), 200u);
    EXPECT_EQ(editor->edit_row_container_sizers.size(), 200u);
    EXPECT_FALSE(waiting(0)) << "the first rows are in view";
    EXPECT_TRUE(waiting(100));
    EXPECT_TRUE(waiting(199));
    EXPECT_FALSE(waiting(150)) << "an assignment fills the Variables menu, so it is built at once";
    EXPECT_TRUE(editor->variables_menu_items.count("Name"));
    EXPECT_EQ(editor->edit_row_container_sizers[100]->GetSize().y,
              editor->edit_row_container_sizers[0]->GetSize().y)
        << "a waiting row holds the room it will take, so the scroll bar stays put";

    scroll_to_end();
    EXPECT_FALSE(waiting(199)) << "scrolling to the end builds the last rows";
    EXPECT_FALSE(waiting(190));
    EXPECT_TRUE(waiting(100)) << "rows scrolled past are not built";
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(199).front()->GetValue(), "200");
    EXPECT_TRUE(move_button_offered(199, "move_up"));
    EXPECT_FALSE(move_button_offered(199, "move_down")) << "the last row cannot go down";

    // Tabbing goes down the rows, whatever order they were built in (the assignment first of all;
    // the first rows again after scrolling to the end gave their windows back).
    wxComboBox* row_101 = command_box(101);  // built before the row above it
    wxComboBox* row_100 = command_box(100);
    wxComboBox* row_1 = command_box(1);
    const wxWindowList& order = editor->edit->GetChildren();
    auto place = [&order](wxWindow* window) { return order.IndexOf(window); };
    EXPECT_LT(place(row_1), place(row_100));
    EXPECT_LT(place(row_100), place(row_101));
    EXPECT_LT(place(row_101), place(command_box(150)));
    EXPECT_LT(place(command_box(150)), place(command_box(199)));
}

TEST_F(LongWorkflow, WaitingRowsFollowDeletesAndMovesAroundThem) {
    Lines lines{"Loop forever {"};
    const Lines waits = numbered_waits(60);
    lines.insert(lines.end(), waits.begin(), waits.end());
    lines.push_back("}");
    open(lines);
    ASSERT_TRUE(waiting(55));
    EXPECT_EQ(indent_width(30), 20) << "inside the loop";

    // The loop goes, its body moves out one level, rows still waiting included.
    delete_command(*editor, 0L);
    ASSERT_EQ(editor->lines().size(), 60u);
    ASSERT_TRUE(waiting(54));
    // A waiting row moved by the book-keeping of its neighbours, then one moved itself.
    move_command_down(*editor, editor->edit_row_widget_sizers[40]);
    move_command_up(*editor, editor->edit_row_widget_sizers[50]);
    delete_command(*editor, 45L);
    EXPECT_EQ(editor->lines()[40], "Wait 42");
    EXPECT_EQ(editor->lines()[41], "Wait 41");
    EXPECT_EQ(editor->lines()[48], "Wait 51");
    EXPECT_EQ(editor->lines()[49], "Wait 50");
    expect_rows_match_lines();
}

// Paging through a long workflow keeps about a screenful of rows built: the rows left far behind
// give their windows back, except the one holding the box being edited.
TEST_F(LongWorkflow, RowsFarOutOfViewAreReleasedButNotTheOneBeingEdited) {
    open(numbered_waits(400));
    const size_t windows_at_start = editor->edit->GetChildren().GetCount();
    wxTextCtrl* edited = widgets_of_type<wxTextCtrl>(2).front();
    edited->SetFocus();
    type(edited, "7");
    ASSERT_EQ(wxWindow::FindFocus(), edited);

    const int page = editor->edit->GetClientSize().y;
    size_t most_windows = 0;
    for (int y = 0; y < editor->edit->GetVirtualSize().y; y += page) {
        editor->edit->Scroll(0, y / 10);
        flush_events();
        most_windows = std::max(most_windows, editor->edit->GetChildren().GetCount());
    }
    EXPECT_FALSE(waiting(399)) << "the last rows are in view";
    EXPECT_TRUE(waiting(5)) << "the first rows went back to stand-ins";
    EXPECT_LT(most_windows, 3 * windows_at_start) << "the panel never held every row";
    EXPECT_FALSE(waiting(2)) << "the row being edited stays";
    EXPECT_EQ(wxWindow::FindFocus(), edited);

    editor->edit->Scroll(0, 0);
    flush_events();
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(2).front(), edited);
    EXPECT_EQ(edited->GetValue(), "7");
    EXPECT_EQ(editor->lines()[2], "Wait 7.0");
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(5).front()->GetValue(), "6") << "built again from its line";
}

// A long recording comes through the whole round with every line intact: open, scroll to the end,
// edit there, save, open the saved file again.
TEST_F(LongWorkflow, TenThousandLinesOpenScrollEditSaveAndReopenIntact) {
    const Lines kinds = {"Left-mouse click at (284, 531)",
                         "Wait 0.5",
                         "Key Enter Tap",
                         "Type:hello",
                         "#note",
                         "Hotkey Ctrl + S",
                         "Double-click at (5, 5)"};
    Lines lines;
    for (size_t k = 0; k < 10000; ++k) lines.push_back(kinds[k % kinds.size()]);
    lines.back() = "Wait 1";
    open(lines);
    scroll_to_end();
    type(widgets_of_type<wxTextCtrl>(9999).front(), "2");
    Lines expected = lines;
    expected.back() = "Wait 2.0";
    ASSERT_EQ(editor->lines(), expected);

    ASSERT_TRUE(save_to_file(*editor));
    close_editor();
    editor = new EditFrame(*selection, read_workflow_file(workflow_dir() / "Test.txt"));
    flush_events();
    EXPECT_EQ(editor->lines(), expected);
    EXPECT_FALSE(editor->has_unsaved_changes());
}

// A multi-line box shows all its lines; the wheel over it must scroll the rows, not stop dead.
TEST_F(LongWorkflow, TheWheelOverATypedTextScrollsTheRows) {
    Lines lines = numbered_waits(60);
    lines[0] = "Type:hello";
    open(lines);
    const auto boxes = widgets_of_type<GrowingTextCtrl>(0);
    ASSERT_EQ(boxes.size(), 1u);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    wheel.m_wheelRotation = -120;  // one notch down
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.SetEventObject(boxes.front());
    boxes.front()->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(editor->edit->GetViewStart().y, 3);
}

TEST_F(LongWorkflow, ShortWorkflowsAreBuiltWhole) {
    open(numbered_waits(EditFrame::rows_built_at_once));
    for (size_t k = 0; k < editor->lines().size(); ++k) EXPECT_FALSE(waiting(k)) << k;
}

}  // namespace
}  // namespace pemiko::testing
