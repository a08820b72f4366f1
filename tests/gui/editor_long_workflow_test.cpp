// The editor's rows as a virtual list: only the rows in and near the view exist as widgets. A row
// built when it scrolls into view must look as if it had always been there, whatever was deleted
// or moved around it in the meantime.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/text_util.h"
#include "core/workflow_file.h"
#include "editor_fixture.h"
#include "gui/editor/growing_text_ctrl.h"
#include "gui/editor/lazy_combo_box.h"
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

    bool built(size_t position) const { return editor->row_at(static_cast<long>(position)) != nullptr; }

    void scroll_to_end() {
        editor->edit->Scroll(0, editor->edit->GetVirtualSize().y);
        flush_events();
    }

    // Every row, built now, shows its own line's wait and its own depth.
    void expect_rows_match_lines() {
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

TEST_F(LongWorkflow, OnlyTheRowsInViewAreBuiltAndTheScrollBarSpansThemAll) {
    Lines lines = numbered_waits(200);
    lines[150] = "Assign {{~Name~}}=x";
    open(lines);

    ASSERT_EQ(editor->lines().size(), 200u);
    EXPECT_TRUE(built(0)) << "the first rows are in view";
    EXPECT_FALSE(built(100));
    EXPECT_FALSE(built(150));
    EXPECT_LT(editor->built_positions().size(), 40u);
    EXPECT_TRUE(editor->variables_menu_items.count("Name")) << "the menu lists the variables of every line";
    const int row_height = editor->view_of(row(0)).container->GetSize().y;
    EXPECT_EQ(editor->edit->GetVirtualSize().y, 200 * row_height) << "the scroll bar spans every row";

    scroll_to_end();
    EXPECT_TRUE(built(199)) << "scrolling to the end builds the last rows";
    EXPECT_TRUE(built(190));
    EXPECT_FALSE(built(100)) << "rows scrolled past are not built";
    EXPECT_FALSE(built(0)) << "the first rows went";
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(199).front()->GetValue(), "200");
    EXPECT_TRUE(move_button_offered(199, "move_up"));
    EXPECT_FALSE(move_button_offered(199, "move_down")) << "the last row cannot go down";
    // The last row stands at the bottom of the panel (up to a scroll step).
    const wxBoxSizer* last_row = editor->view_of(row(199)).container;
    const int below_last = editor->edit->GetClientSize().y - (last_row->GetPosition().y + last_row->GetSize().y);
    EXPECT_GE(below_last, 0);
    EXPECT_LT(below_last, 10);

    // Tabbing goes down the rows, whatever order they were built in (the rows above the view last).
    row(150);
    const wxWindowList& order = editor->edit->GetChildren();
    auto place = [&order](wxWindow* window) { return order.IndexOf(window); };
    const std::vector<long> shown = editor->built_positions();
    ASSERT_GT(shown.size(), 10u);
    auto command_of = [this](long position) {
        return static_cast<wxWindow*>(editor->view_of(editor->row_at(position)).command);
    };
    for (size_t k = 1; k < shown.size(); ++k)
        EXPECT_LT(place(command_of(shown[k - 1])), place(command_of(shown[k]))) << shown[k];
}

TEST_F(LongWorkflow, RowsOutOfViewFollowDeletesAndMovesAroundThem) {
    Lines lines{"Loop forever {"};
    const Lines waits = numbered_waits(60);
    lines.insert(lines.end(), waits.begin(), waits.end());
    lines.push_back("}");
    open(lines);
    ASSERT_FALSE(built(55));
    EXPECT_EQ(indent_width(30), 20) << "inside the loop";
    editor->edit->Scroll(0, 0);
    flush_events();

    // The loop goes, its body moves out one level, rows out of view included.
    delete_command(*editor, 0L);
    ASSERT_EQ(editor->lines().size(), 60u);
    ASSERT_FALSE(built(54));
    // Rows moved far out of view, then in view.
    move_command_down(*editor, row(40));
    move_command_up(*editor, row(50));
    editor->edit->Scroll(0, 0);
    flush_events();
    delete_command(*editor, 45L);
    EXPECT_EQ(editor->lines()[40], "Wait 42");
    EXPECT_EQ(editor->lines()[41], "Wait 41");
    EXPECT_EQ(editor->lines()[48], "Wait 51");
    EXPECT_EQ(editor->lines()[49], "Wait 50");
    expect_rows_match_lines();
}

// Paging through a long workflow keeps about a screenful of rows built: the rows left behind give
// their windows back, except the one holding the box being edited.
TEST_F(LongWorkflow, RowsOutOfViewGoButNotTheOneBeingEdited) {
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
    EXPECT_TRUE(built(399)) << "the last rows are in view";
    EXPECT_FALSE(built(5)) << "the first rows went";
    EXPECT_LT(most_windows, 2 * windows_at_start) << "the panel never held more than about a screenful";
    EXPECT_TRUE(built(2)) << "the row being edited stays";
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
    open(numbered_waits(5));
    EXPECT_EQ(editor->built_positions(), rows_up_to(5));
}

// The box that the Variables menu writes into keeps its row while the user scrolls away; writing
// into it brings it back into view.
TEST_F(LongWorkflow, TheVariablesMenuTargetSurvivesScrolling) {
    Lines lines = numbered_waits(300);
    lines[0] = "Assign {{~Name~}}=x";
    lines[1] = "Type:hello";
    open(lines);
    auto* box = widgets_of_type<GrowingTextCtrl>(1).front();
    box->SetFocus();
    flush_events();
    ASSERT_EQ(editor->variable_insertion_window, box);
    scroll_to_end();
    EXPECT_TRUE(built(1));
    EXPECT_EQ(editor->variable_insertion_window, box);
    box->SetInsertionPointEnd();
    editor->insert_variable(editor->variables_menu_items.at("Name"));
    flush_events();
    EXPECT_EQ(editor->lines()[1], "Type:hello{{~Name~}}");
    EXPECT_TRUE(wxRect(editor->edit->GetClientSize()).Contains(box->GetRect())) << "back in view";
}

// Rows that leave the view are taken for lines that come into it: such a row shows its new line
// alone, with nothing left of an error shown for the line before.
TEST_F(LongWorkflow, ARowTakenForAnotherLineShowsNothingOfItsLastOne) {
    open(numbered_waits(300));
    // Every row built at first shows an error, so that whichever of them the pool hands out for the
    // lines at the end, it had one.
    std::vector<wxWindow*> errored;
    for (long k : editor->built_positions()) {
        wxTextCtrl* box = widgets_of_type<wxTextCtrl>(static_cast<size_t>(k)).front();
        type(box, "604801");
        ASSERT_EQ(error_text(static_cast<size_t>(k)), "The max wait time is one week.") << k;
        ASSERT_EQ(box->GetForegroundColour(), *wxRED) << k;
        errored.push_back(box);
    }
    // A row holding the focus stays with its line (Windows leaves the focus in the typed box).
    editor->execute_button->SetFocus();
    flush_events();

    const int page = editor->edit->GetClientSize().y;
    for (int y = 0; y < editor->edit->GetVirtualSize().y; y += page) {
        editor->edit->Scroll(0, y / 10);
        flush_events();
    }
    bool reused = false;
    for (long k : editor->built_positions()) {
        const auto boxes = widgets_of_type<wxTextCtrl>(static_cast<size_t>(k));
        ASSERT_EQ(boxes.size(), 1u) << k;
        EXPECT_EQ(boxes.front()->GetValue().ToStdString(), editor->lines()[static_cast<size_t>(k)].substr(5)) << k;
        EXPECT_EQ(boxes.front()->GetForegroundColour(), *wxBLACK) << k;
        EXPECT_EQ(error_text(static_cast<size_t>(k)), "") << k;
        reused = reused || std::find(errored.begin(), errored.end(), boxes.front()) != errored.end();
    }
    EXPECT_TRUE(reused) << "a row that showed an error was taken for a line at the end";
    EXPECT_EQ(editor->lines()[3], "Wait 4");
    EXPECT_FALSE(editor->has_unsaved_changes()) << "showing a line is no edit";
}

// Rows that left the view are kept out of sight for reuse; a Tab must never reach them, however
// soon after scrolling it comes.
TEST_F(LongWorkflow, ATabFindsEveryRowKeptForReuseDisabled) {
    Lines lines(100, "Key Enter Tap");  // no key line at the end takes these rows again
    const Lines waits = numbered_waits(100);
    lines.insert(lines.end(), waits.begin(), waits.end());
    open(lines);
    scroll_to_end();
    wxKeyEvent tab(wxEVT_CHAR_HOOK);
    tab.m_keyCode = WXK_TAB;
    editor->ProcessWindowEvent(tab);

    std::set<wxWindow*> in_rows;
    std::function<void(wxSizer*)> collect = [&](wxSizer* sizer) {
        for (wxSizerItem* item : sizer->GetChildren()) {
            if (item->GetWindow()) in_rows.insert(item->GetWindow());
            if (item->GetSizer()) collect(item->GetSizer());
        }
    };
    for (wxBoxSizer* built : built_rows()) collect(editor->view_of(built).container);
    size_t kept = 0;
    for (wxWindow* child : editor->edit->GetChildren()) {
        if (in_rows.count(child) || !child->AcceptsFocusFromKeyboard()) continue;
        ++kept;
        EXPECT_FALSE(child->IsEnabled()) << child->GetName();
        EXPECT_LT(child->GetRect().GetBottom(), 0) << "out of view";
    }
    EXPECT_GT(kept, 0u) << "the key rows were kept for reuse";
}

}  // namespace
}  // namespace pemiko::testing
