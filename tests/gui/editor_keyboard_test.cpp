// The editor and its windows driven through the real keyboard (XTest): keys reach the widgets as
// they reach them from a user's hand, through the toolkit's own key handling.

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "control_dialog_fixture.h"
#include "grid_test_support.h"
#include "gui/editor/loop_row.h"
#include "gui/editor/loop_table_grid.h"
#include "gui/widget_helpers.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified

namespace pemiko::testing {
namespace {

namespace fs = std::filesystem;

class EditorKeyboardTest : public ControlDialogTest {
protected:
    // The keyboard goes to `window`'s top-level window and, inside it, to `window`.
    void focus(wxWindow* window) {
        wxWindow* top = wxGetTopLevelParent(window);
        top->Raise();
        const wxRect area = top->GetScreenRect();
        wait_until([] { return false; }, 0.2);
        give_keyboard_focus_at(area.x + area.width / 2, area.y + area.height / 2);
        window->SetFocus();
        wait_until([window] { return wxWindow::FindFocus() == window; }, 2);
    }
};

TEST_F(EditorKeyboardTest, MenuShortcutsWorkInBoxesThatRefuseLetters) {
    open({"Wait 1", "Left-mouse click at (10, 20)"});
    const fs::path file = workflow_dir() / "Test.txt";
    // The Wait box takes digits and ".", the coordinate boxes digits and "-".
    for (wxTextCtrl* box : {widgets_of_type<wxTextCtrl>(0).at(0), widgets_of_type<wxTextCtrl>(1).at(0)}) {
        const wxString before = box->GetValue();
        fs::remove(file);
        focus(box);
        ASSERT_EQ(wxWindow::FindFocus(), box);
        synth->hotkey({"ctrl", "s"});
        EXPECT_TRUE(wait_until([&] { return fs::exists(file); }, 3)) << "Ctrl+S saved nothing";
        EXPECT_EQ(box->GetValue(), before) << "the shortcut typed into the box";
    }
}

TEST_F(EditorKeyboardTest, ChoosingTheLoopsPresentBehaviourAgainResetsTheLoop) {
    open({"Loop multiple times 517 {", "Wait 1", "}"});
    auto* behaviour = static_cast<wxComboBox*>(matching_widget_in_edit_row(row(0), "loop_behavior").widget);
    ASSERT_NE(behaviour, nullptr);
    focus(behaviour);

    // Opened and closed without a choice: nothing changes.
    synth->hotkey({"alt", "down"});
    wait_until([] { return false; }, 0.5);
    synth->key_tap("escape");
    wait_until([] { return false; }, 0.5);
    EXPECT_EQ(behaviour->GetValue(), "Multiple times");
    EXPECT_EQ(editor->lines()[0], "Loop multiple times 517 {");

    // The present behaviour chosen again.
    synth->hotkey({"alt", "down"});
    wait_until([] { return false; }, 0.5);
    synth->key_tap("enter");
    EXPECT_TRUE(wait_until([&] { return editor->lines()[0] == "Loop multiple times 1 {"; }, 3))
        << editor->lines()[0];
    EXPECT_EQ(behaviour->GetValue(), "Multiple times");
}

TEST_F(EditorKeyboardTest, TableCellsTakeEveryTypedCharacterInTheHeaderRowToo) {
    open({"Loop for each row in table [Name`'`ID`'''`Tomas`'`1111] {", "}"});
    grid_test::when_dialog_shows("Loop Table: - Test", [this](wxDialog* dialog) {
        CustomGrid* grid = static_cast<LoopTableGrid*>(dialog)->grid;
        for (const auto& [r, c, typed] :
             std::vector<std::tuple<int, int, std::string>>{{0, 0, "Age"}, {1, 1, "Bob"}, {0, 1, "Zip"}}) {
            grid->SetGridCursor(r, c);
            focus(grid->GetGridWindow());
            synth->type_text(typed, 0);
            synth->key_tap("enter");
            EXPECT_TRUE(wait_until([&] { return !grid->IsCellEditControlShown() && grid->text(r, c) == typed; }, 3))
                << "cell (" << r << ", " << c << ") holds \"" << grid->text(r, c) << "\"";
        }
        dialog->EndModal(wxID_OK);
    });
    open_loop_table_grid(*editor, row(0));
    EXPECT_EQ(editor->lines()[0], "Loop for each row in table [Age`'`Zip`'''`Tomas`'`Bob] {");
}

}  // namespace
}  // namespace pemiko::testing
