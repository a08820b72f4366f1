/*
 * Checks the menu bars of the selection window and the workflow editor against one expected table.
 * It also checks that editor menu commands save, refresh, leave the editor and exit the program.
 * kTable lists the items in menu order, each with its label (an accelerator follows a tab), its
 * help text and whether it is enabled in each window. items_of reads a frame's menu bar into the
 * same shape, so the two lists can be compared entry by entry. The selection window has no
 * Variables menu, so those rows are left out for it. Command tests send wxEVT_MENU events straight
 * to a window's event handler and answer the save question through wxTEST_DIALOG.
 */
#include <wx/menu.h>

#include "gui/save_changes_dialog.h"
#include "gui_test_support.h"

namespace pemiko::test {
namespace {

using MenusTest = ShellTest;

// One menu entry: the menu's title, the item's label and help text, and whether the item is
// enabled in the selection window and in the editor.
struct Item {
    std::string menu, label, help;
    bool in_selection, in_editor;
};

// Help texts begin with three spaces and are compared exactly, spaces included.
const std::vector<Item> kTable = {
    {"File", "About", "   Information about Pemiko", true, true},
    {"File", "New...\tCtrl+N", "   Create new Pemiko workflow", false, true},
    {"File", "Open...\tCtrl+O", "   Open existing Pemiko workflow", true, true},
    {"File", "Save\tCtrl+S", "   Save Pemiko workflow", false, true},
    {"File", "Delete", "   Delete Pemiko workflow", false, true},
    {"File", "Refresh", "   Refresh Pemiko workflow editor", false, true},
    {"File", "Settings\tCtrl+,", "   Pemiko settings", true, true},
    {"File", "Exit", "   Exit Pemiko", true, true},
    {"Tools", "Mouse monitor\tCtrl+M", "   Pemiko mouse monitoring tool", true, true},
    {"Variables", "internet.conn",
     "   Insert variable that outputs if connected to the internet (True or False).", false, false},
    {"Variables", "clipboard.value", "   Insert variable that outputs the clipboard text content.", false,
     false},
    {"Help", "Getting Started", "   Pemiko getting started guide", true, true},
    {"Help", "Command Reference", "   Pemiko command reference", true, true},
    {"Help", "Recording", "   Pemiko recording tips", true, true},
    {"Help", "Execution", "   Pemiko execution tips", true, true},
    {"Help", "Submit Feedback", "   Submit feedback to Pemiko", true, true},
};

// Only the flag for the window being read is filled from IsEnabled, and the other flag stays
// false. A comparison must therefore look only at the matching flag.
std::vector<Item> items_of(wxFrame* frame, bool editor) {
    std::vector<Item> items;
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            Item seen{bar->GetMenuLabelText(m).ToStdString(), item->GetItemLabel().ToStdString(),
                      item->GetHelp().ToStdString(), false, false};
            (editor ? seen.in_editor : seen.in_selection) = item->IsEnabled();
            items.push_back(seen);
        }
    }
    return items;
}

TEST_F(MenusTest, BothWindowsGetTheTableOfMenusWithTheirEnabledStates) {
    SelectionFrame* selection = make_selection();
    ASSERT_TRUE(launch_workflow(selection, (workflows / "Menus.txt").string()));
    TestEditor* editor = open_editor_of(selection);
    for (bool in_editor : {false, true}) {
        SCOPED_TRACE(in_editor ? "editor" : "selection window");
        const auto items = items_of(in_editor ? static_cast<wxFrame*>(editor) : selection, in_editor);
        std::vector<Item> expected;
        for (const Item& item : kTable)
            if (in_editor || item.menu != "Variables") expected.push_back(item);
        // The sizes must match before the loop, or indexing expected[i] would run past its end.
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].menu, expected[i].menu);
            EXPECT_EQ(items[i].label, expected[i].label);
            EXPECT_EQ(items[i].help, expected[i].help);
            // Compares only the enabled flag of the window being checked, since items_of leaves
            // the other flag false.
            EXPECT_EQ(in_editor ? items[i].in_editor : items[i].in_selection,
                      in_editor ? expected[i].in_editor : expected[i].in_selection)
                << items[i].label;
        }
    }
    // Only the editor has a status bar and the Variables menu, which is its third menu (index 2).
    EXPECT_EQ(selection->GetStatusBar(), nullptr);
    EXPECT_NE(editor->GetStatusBar(), nullptr);
    EXPECT_EQ(editor->GetMenuBar()->GetMenuLabelText(2), "Variables");
    EXPECT_EQ(editor->internet_connection->GetItemLabel(), "internet.conn");
    EXPECT_EQ(editor->clipboard->GetItemLabel(), "clipboard.value");
    EXPECT_EQ(selection->GetBackgroundColour(), *wxWHITE);
}

TEST_F(MenusTest, EditorMenuItemsRunTheirOperations) {
    SelectionFrame* selection = make_selection();
    ASSERT_TRUE(launch_workflow(selection, (workflows / "Menus.txt").string()));
    TestEditor* editor = open_editor_of(selection);
    // Sends a menu command as if it had been chosen, with the editor as the event object. It is
    // processed synchronously before choose returns.
    auto choose = [editor](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(event);
    };
    // Changing the document gives Save something to write. The file gets a first line before the
    // workflow lines, all ending in CRLF.
    editor->document.replace_all({"Wait 4"});
    choose(wxID_SAVE);
    EXPECT_EQ(read_file(workflows / "Menus.txt"), "HardwareID: 17757\r\nWait 4\r\n");
    choose(wxID_REFRESH);
    // refreshes counts the times the editor has refreshed, so one Refresh command gives 1.
    EXPECT_EQ(editor->refreshes, 1);
}

// New with unsaved changes asks the save question. Don't Save closes the editor and shows the
// selection window again.
TEST_F(MenusTest, FileNewLeavesTheEditorForTheSelectionWindow) {
    SelectionFrame* selection = make_selection();
    ASSERT_TRUE(launch_workflow(selection, (workflows / "Menus.txt").string()));
    TestEditor* editor = open_editor_of(selection);
    editor->document.replace_all({"Wait 1"});
    wxCommandEvent event(wxEVT_MENU, wxID_NEW);
    wxTEST_DIALOG(editor->GetEventHandler()->ProcessEvent(event),
                  ExpectDialogTitled("Pemiko - Save Changes", kSaveChangesDontSave));
    settle();
    EXPECT_TRUE(selection->IsShown());
    EXPECT_EQ(open_editor_of(selection), nullptr);
}

// Cancel keeps both top-level windows. Asking a second time and answering Save writes the file and
// closes every window.
TEST_F(MenusTest, ExitInTheEditorAsksTheSaveQuestionAndCancelKeepsTheProgramRunning) {
    SelectionFrame* selection = make_selection();
    ASSERT_TRUE(launch_workflow(selection, (workflows / "Menus.txt").string()));
    TestEditor* editor = open_editor_of(selection);
    editor->document.replace_all({"Wait 1"});
    wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
    wxTEST_DIALOG(editor->GetEventHandler()->ProcessEvent(exit),
                  ExpectDialogTitled("Pemiko - Save Changes", wxID_CANCEL));
    settle();
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 2u) << "the hidden selection window and the editor";

    wxTEST_DIALOG(editor->GetEventHandler()->ProcessEvent(exit),
                  ExpectDialogTitled("Pemiko - Save Changes", kSaveChangesSave));
    settle();
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u) << "every window is gone: the program ends";
    EXPECT_EQ(read_file(workflows / "Menus.txt"), "HardwareID: 17757\r\nWait 1\r\n");
}

// The bound handler records the close, and Skip lets the default close go on, so the window is
// destroyed and no top-level window is left.
TEST_F(MenusTest, ExitInTheSelectionWindowClosesIt) {
    SelectionFrame* selection = make_selection();
    bool closed = false;
    selection->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& e) {
        closed = true;
        e.Skip();
    });
    wxCommandEvent event(wxEVT_MENU, wxID_EXIT);
    selection->GetEventHandler()->ProcessEvent(event);
    settle();
    EXPECT_TRUE(closed);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

}  // namespace
}  // namespace pemiko::test
