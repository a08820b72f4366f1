/*
 * Tests the operations the editor and the selection window run on a workflow file: saving,
 * renaming, closing with or without the save question, quitting, deleting, opening other files,
 * and the long-workflow and hardware warnings. Each test builds a selection window, writes a
 * workflow file into the fixture's workflows folder, launches it and works on the editor that
 * opens. The dialogs an operation raises are answered in order by the expectations given to
 * wxTEST_DIALOG, which fails the test when different dialogs appear. Results are checked on disk
 * and in the selection window's current path and recent list. Tests that loop over cases destroy
 * the selection window at the end of each round, so open() starts the next round from a new one.
 */
#include "gui/workflow_operations.h"

#include "gui/save_changes_dialog.h"
#include "gui_test_support.h"
#include "layout_checks.h"

namespace pemiko::test {
namespace {

// Keeps the selection window that open() made, so tests can check what the operations report back
// to it.
class WorkflowOperationsTest : public ShellTest {
protected:
    // The selection window with the workflow `name` opened from a file of `content`.
    TestEditor* open(const std::string& name, const std::string& content, int large_lines = 100) {
        // The second argument is the line count at which launching starts to ask the long-workflow
        // question: with 100, a file of 100 lines opens quietly and one of 101 asks.
        selection = make_selection(3, large_lines);
        // Framed by the window manager before the editor hides it, as a user's is: its size
        // then counts the frame.
        wait_until_framed(selection);
        write_file(workflows / (name + ".txt"), content);
        // The launch opens the editor, which open() then hands back.
        EXPECT_TRUE(launch_workflow(selection, (workflows / (name + ".txt")).string()));
        TestEditor* editor = open_editor_of(selection);
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    SelectionFrame* selection = nullptr;
};

// Lines are read with LF or CRLF endings and written back with CRLF. The file had no header, so
// save_to_file writes one first, and the blank line is kept.
TEST_F(WorkflowOperationsTest, SaveWritesTheHeaderAndEveryLineWithCrLf) {
    TestEditor* editor = open("Test", "Wait 1\nKey Enter Tap\r\n");
    editor->document.append("");
    editor->document.append("Type:hi");
    EXPECT_TRUE(editor->has_unsaved_changes());
    EXPECT_TRUE(save_to_file(*editor));
    EXPECT_EQ(read_file(workflows / "Test.txt"),
              "HardwareID: 17757\r\nWait 1\r\nKey Enter Tap\r\n\r\nType:hi\r\n");
    EXPECT_FALSE(editor->has_unsaved_changes());

    // With no lines left, the file is only the header.
    editor->document.replace_all({});
    EXPECT_TRUE(save_to_file(*editor));
    EXPECT_EQ(read_file(workflows / "Test.txt"), "HardwareID: 17757\r\n")
        << "an empty workflow is its header";
}

// The entered name is stored capitalised, so "demo" becomes "Demo", but only in the editor and its
// title. The next save moves the file and replaces the recent entry, both in memory and in
// recent_workflows.txt.
TEST_F(WorkflowOperationsTest, RenameAppliesOnSaveAndMovesTheRecentEntry) {
    TestEditor* editor = open("Test", "HardwareID: 17757\r\nWait 1\r\n");
    std::string message;
    wxTEST_DIALOG(rename_workflow(*editor), ExpectTextEntry("Rename Workflow", {"demo"}, &message));
    EXPECT_EQ(message, "Enter Your New Name for \"Test\"");
    EXPECT_EQ(editor->workflow_name(), "Demo");
    EXPECT_EQ(editor->GetTitle(), "Pemiko: Edit - Demo");
    EXPECT_TRUE(fs::exists(workflows / "Test.txt")) << "nothing changes on disk before the save";
    EXPECT_TRUE(editor->has_unsaved_changes());

    ASSERT_TRUE(save_to_file(*editor));
    EXPECT_FALSE(fs::exists(workflows / "Test.txt"));
    EXPECT_EQ(read_file(workflows / "Demo.txt"), "HardwareID: 17757\r\nWait 1\r\n");
    EXPECT_EQ(selection->workflow_path_name, (workflows / "Demo.txt").string());
    EXPECT_EQ(selection->recent_workflows, std::vector<std::string>{(workflows / "Demo.txt").string()});
    EXPECT_EQ(read_file(data / "recent_workflows.txt"), (workflows / "Demo.txt").string() + "\r\n");
    EXPECT_FALSE(editor->has_unsaved_changes());
}

// Every refused answer shows a message and then the dialog asks again. The answers are: blank,
// "taken" (which capitalised meets Taken.txt), the workflow's own name, and ".." and "con", which
// the system refuses. "fine" is then accepted as "Fine".
TEST_F(WorkflowOperationsTest, RenameDialogKeepsAskingUntilTheNameCanBeUsed) {
    TestEditor* editor = open("Test", "");
    write_file(workflows / "Taken.txt", "");
    wxTEST_DIALOG(
        rename_workflow(*editor),
        ExpectTextEntry("Rename Workflow", {"  ", "taken", "test", "..", "con", "fine"}),
        ExpectMessage("Invalid file name", wxID_OK, "Enter a file name or cancel"),
        ExpectMessage("Taken file name", wxID_OK, "Enter a file name for a file that does not already exist"),
        ExpectMessage("Taken file name", wxID_OK),  // its own current name
        ExpectMessage("Invalid file name", wxID_OK, "Enter a valid file name for your operating system"),
        ExpectMessage("Invalid file name", wxID_OK, "Enter a valid file name for your operating system"));
    EXPECT_EQ(editor->workflow_name(), "Fine");
    EXPECT_FALSE(fs::exists(workflows / "Fine.txt")) << "the probe file is removed again";

    wxTEST_DIALOG(rename_workflow(*editor), ExpectTextEntry("Rename Workflow", {}));  // cancelled
    EXPECT_EQ(editor->workflow_name(), "Fine");
}

// The new name was free when chosen but is taken by save time. The save then refuses, leaves
// Other.txt as it was, writes the lines with the header under the old name, and keeps the rename
// pending.
TEST_F(WorkflowOperationsTest, RenameOnSaveNeverOverwritesAnotherWorkflow) {
    TestEditor* editor = open("Test", "Wait 1\r\n");
    editor->document.rename("Other");  // the name was free when chosen, but is taken by save time
    write_file(workflows / "Other.txt", "HardwareID: 1\r\nKeep me\r\n");
    editor->document.append("Wait 2");
    wxTEST_DIALOG(EXPECT_FALSE(save_to_file(*editor)),
                  ExpectMessage("Workflow Not Renamed", wxID_OK, "already exists"));
    EXPECT_EQ(read_file(workflows / "Other.txt"), "HardwareID: 1\r\nKeep me\r\n");
    EXPECT_EQ(read_file(workflows / "Test.txt"), "HardwareID: 17757\r\nWait 1\r\nWait 2\r\n");
    EXPECT_TRUE(editor->has_unsaved_changes()) << "the rename is still pending";
}

// close_window first asks the save question. With the folder gone, answering Save makes the write
// fail. The failure is reported, close_window returns false, and the editor stays open with its
// lines still unsaved.
TEST_F(WorkflowOperationsTest, AFailedWriteIsReportedAndKeepsTheEditorOpenWithItsLines) {
    TestEditor* editor = open("Test", "HardwareID: 17757\r\nWait 1\r\n");
    editor->document.replace_all({"Wait 2", "Wait 3"});
    fs::remove_all(workflows);  // the folder went away, as a removed drive does
    wxTEST_DIALOG(EXPECT_FALSE(close_window(*editor)),
                  ExpectDialogTitled("Pemiko - Save Changes", kSaveChangesSave),
                  ExpectMessage("Workflow Not Saved", wxID_OK, "Your changes are still in the editor."));
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->lines(), (std::vector<std::string>{"Wait 2", "Wait 3"}));
    EXPECT_TRUE(editor->has_unsaved_changes());
}

// Maps each answer to the save question to a SaveAnswer. Save writes the file with a header added;
// Don't Save and Cancel leave it as it was.
TEST_F(WorkflowOperationsTest, SaveQuestionAnswers) {
    struct Case {
        int answer;
        SaveAnswer result;
        std::string file_after;
    };
    for (const Case& c :
         {Case{kSaveChangesSave, SaveAnswer::Saved, "HardwareID: 17757\r\nWait 1\r\nWait 9\r\n"},
          Case{kSaveChangesDontSave, SaveAnswer::NotSaved, "Wait 1\r\n"},
          Case{wxID_CANCEL, SaveAnswer::Cancel, "Wait 1\r\n"}}) {
        SCOPED_TRACE(c.answer);
        // Reopens after the previous round destroyed the selection window.
        TestEditor* editor = open("Test", "Wait 1\r\n");
        editor->document.append("Wait 9");
        wxTEST_DIALOG(EXPECT_EQ(save_workflow(*editor), c.result),
                      ExpectDialogTitled("Pemiko - Save Changes", c.answer));
        EXPECT_EQ(read_file(workflows / "Test.txt"), c.file_after);
        selection->Destroy();
        settle();
    }
}

// With nothing unsaved, closing asks nothing and shows the selection window centred on where the
// editor was. For example, an editor at (100, 100) of 900 by 700 puts a 300 by 200 selection
// window at (400, 350).
TEST_F(WorkflowOperationsTest, LeavingWithoutChangesAsksNothingAndCentresTheSelectionWindow) {
    // Left at once, and left a while after it opened: a window manager puts a window that shows
    // again back where it first was.
    for (const bool at_once : {true, false}) {
        SCOPED_TRACE(at_once ? "at once" : "after a while");
        TestEditor* editor = open("Test", "Wait 1\r\n");
        editor->SetSize(100, 100, 900, 700);
        if (!at_once) wait_until_framed(editor);
        EXPECT_TRUE(close_window(*editor));
        // The selection window is framed again before its position is read, so the position counts
        // the frame.
        wait_until_framed(selection);
        EXPECT_TRUE(selection->IsShown());
        const wxSize size = selection->GetSize();
        EXPECT_EQ(selection->GetPosition(), wxPoint(100 + (900 - size.x) / 2, 100 + (700 - size.y) / 2));
        EXPECT_EQ(open_editor_of(selection), nullptr);
        selection->Destroy();
        settle();
    }
}

// Cancel keeps the editor shown and the selection window hidden, and close_window returns false.
TEST_F(WorkflowOperationsTest, LeavingWithChangesAsksAndCancelKeepsTheEditor) {
    TestEditor* editor = open("Test", "Wait 1\r\n");
    editor->document.append("Wait 2");
    wxTEST_DIALOG(EXPECT_FALSE(close_window(*editor)),
                  ExpectDialogTitled("Pemiko - Save Changes", wxID_CANCEL));
    EXPECT_TRUE(editor->IsShown());
    EXPECT_FALSE(selection->IsShown());

    // Edited, saved and edited again: the question comes back.
    ASSERT_TRUE(save_to_file(*editor));
    editor->document.append("Wait 3");
    wxTEST_DIALOG(EXPECT_TRUE(close_window(*editor)),
                  ExpectDialogTitled("Pemiko - Save Changes", kSaveChangesDontSave));
    settle();
    EXPECT_TRUE(selection->IsShown());
    // Don't Save closes without writing, so the file holds what the earlier save wrote: Wait 2 but
    // not Wait 3.
    EXPECT_EQ(read_file(workflows / "Test.txt"), "HardwareID: 17757\r\nWait 1\r\nWait 2\r\n");
}

// With its second argument true, close_window also closes the selection window through its close
// event, so no top-level window is left.
TEST_F(WorkflowOperationsTest, QuitAllEndsWithTheSelectionWindow) {
    TestEditor* editor = open("Test", "Wait 1\r\n");
    bool selection_closed = false;
    selection->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        selection_closed = true;
        event.Skip();
    });
    EXPECT_TRUE(close_window(*editor, true));
    settle();
    EXPECT_TRUE(selection_closed);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

// After Yes, the file and its recent entry are gone and the selection window shows again. The
// unsaved line never raises the save question.
TEST_F(WorkflowOperationsTest, DeleteRemovesFileAndRecentEntryWithoutTheSaveQuestion) {
    TestEditor* editor = open("Test", "Wait 1\r\n");
    editor->document.append("Wait 2");  // unsaved, yet no save question follows
    std::string question;
    wxTEST_DIALOG(delete_workflow(*editor),
                  ExpectMessage("Workflow Deletion Confirmation", wxID_YES, "", &question));
    EXPECT_EQ(question, "Would you like to delete \"Test\"?");
    settle();
    EXPECT_FALSE(fs::exists(workflows / "Test.txt"));
    EXPECT_TRUE(selection->recent_workflows.empty());
    EXPECT_TRUE(selection->IsShown());
}

// No keeps the file and the editor. With a rename pending, Yes leaves neither name on disk.
TEST_F(WorkflowOperationsTest, DeleteAppliesAPendingRenameFirstAndNoKeepsEverything) {
    TestEditor* editor = open("Test", "Wait 1\r\n");
    wxTEST_DIALOG(delete_workflow(*editor), ExpectMessage("Workflow Deletion Confirmation", wxID_NO));
    EXPECT_TRUE(fs::exists(workflows / "Test.txt"));
    EXPECT_TRUE(editor->IsShown());

    editor->document.rename("Renamed");
    wxTEST_DIALOG(delete_workflow(*editor), ExpectMessage("Workflow Deletion Confirmation", wxID_YES));
    EXPECT_FALSE(fs::exists(workflows / "Test.txt"));
    EXPECT_FALSE(fs::exists(workflows / "Renamed.txt"));
    EXPECT_TRUE(selection->recent_workflows.empty());
}

// The count includes the header: 99 lines plus the header make 100, which opens quietly at this
// threshold of 100, while one more line makes 101 and asks. The editor then holds 100 lines,
// without the header.
TEST_F(WorkflowOperationsTest, LongWorkflowQuestionAboveTheLimit) {
    auto file_of = [](int workflow_lines) {
        std::string text = "HardwareID: 17757\r\n";
        for (int i = 0; i < workflow_lines; ++i) text += "Wait 1\r\n";
        return text;
    };
    selection = make_selection(3, 100);
    write_file(workflows / "Short.txt", file_of(99));
    EXPECT_TRUE(launch_workflow(selection, (workflows / "Short.txt").string())) << "100 lines ask nothing";
    open_editor_of(selection)->Destroy();
    settle();

    write_file(workflows / "Long.txt", file_of(100));
    std::string text;
    wxTEST_DIALOG(EXPECT_FALSE(launch_workflow(selection, (workflows / "Long.txt").string())),
                  ExpectMessage("Long Workflow Warning", wxID_NO, "", &text));
    EXPECT_EQ(
        text,
        "\"Long\" has 101 lines.\n\nUsing loops and other tools is recommended to optimize workflows to less "
        "than 100 lines to maximize the speed and stability of Pemiko.\n\nContinue anyway?");
    EXPECT_EQ(open_editor_of(selection), nullptr);
    // The declined file is not added to the recent list.
    EXPECT_EQ(selection->recent_workflows, std::vector<std::string>{(workflows / "Short.txt").string()});

    wxTEST_DIALOG(EXPECT_TRUE(launch_workflow(selection, (workflows / "Long.txt").string())),
                  ExpectMessage("Long Workflow Warning", wxID_YES));
    ASSERT_NE(open_editor_of(selection), nullptr);
    EXPECT_EQ(open_editor_of(selection)->lines().size(), 100u);
}

// With a threshold of 15, Big.txt's 21 lines raise the warning. Declining it keeps the editor as
// well as the selection window's name and path, so the later save writes Current.txt.
TEST_F(WorkflowOperationsTest, OpenInTheEditorDeclinedKeepsTheCurrentEditorAndItsFile) {
    TestEditor* editor = open("Current", "Wait 1\r\n", 15);
    std::string big = "HardwareID: 17757\r\n";
    for (int i = 0; i < 20; ++i) big += "Wait 1\r\n";
    write_file(workflows / "Big.txt", big);
    wxTEST_DIALOG(open_chosen_workflow(editor, (workflows / "Big.txt").string()),
                  ExpectMessage("Long Workflow Warning", wxID_NO));
    settle();
    EXPECT_EQ(open_editor_of(selection), editor);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(selection->workflow_name, "Current");
    EXPECT_EQ(selection->workflow_path_name, (workflows / "Current.txt").string());
    editor->document.append("Wait 2");
    ASSERT_TRUE(save_to_file(*editor));
    EXPECT_EQ(read_file(workflows / "Big.txt"), big) << "a later save never writes into the declined file";
}

// Opening another file from the editor replaces it with a new editor and no save question. The old
// editor's unsaved line is dropped, and its file is left as it was.
TEST_F(WorkflowOperationsTest, OpenInTheEditorReplacesItWithoutTheSaveQuestion) {
    TestEditor* editor = open("Current", "Wait 1\r\n");
    editor->document.append("unsaved");
    write_file(workflows / "Next.txt", "HardwareID: 17757\r\nWait 5\r\n");
    expecting_no_dialog(
        [&] { EXPECT_TRUE(open_chosen_workflow(editor, (workflows / "Next.txt").string())); });
    settle();
    TestEditor* next = open_editor_of(selection);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, editor);
    EXPECT_EQ(next->lines(), std::vector<std::string>{"Wait 5"});
    EXPECT_EQ(read_file(workflows / "Current.txt"), "Wait 1\r\n");
}

// Only .txt files are accepted. Any other file gets a message naming that extension, and neither
// the window nor the recent list changes.
TEST_F(WorkflowOperationsTest, OpenRefusesFilesThatAreNoWorkflows) {
    selection = make_selection();
    write_file(workflows / "picture.png", "x");
    wxTEST_DIALOG(EXPECT_FALSE(open_chosen_workflow(selection, (workflows / "picture.png").string())),
                  ExpectMessage("Not a Workflow File", wxID_OK, "\".txt\""));
    EXPECT_TRUE(selection->IsShown());
    EXPECT_TRUE(selection->recent_workflows.empty());
}

// The given path is used as it stands, in any folder. A missing file gets a message naming its
// path and is never created, and the failures leave the path and recent entry set by the
// successful open.
TEST_F(WorkflowOperationsTest, OpenTakesExactlyTheChosenPathAndNeverMakesAFile) {
    selection = make_selection();
    // A folder other than the workflow folder, as a path typed into the dialog names it.
    const fs::path elsewhere = root / "elsewhere" / "Lf.txt";
    write_file(elsewhere, "HardwareID: 17757\r\nWait 3\r\n");
    EXPECT_TRUE(open_chosen_workflow(selection, elsewhere.string()));
    EXPECT_EQ(selection->workflow_path_name, elsewhere.string());
    ASSERT_NE(open_editor_of(selection), nullptr);
    EXPECT_EQ(open_editor_of(selection)->lines(), std::vector<std::string>{"Wait 3"});
    EXPECT_FALSE(fs::exists(workflows / "Lf.txt"));

    for (const fs::path& missing : {workflows / "Lf.txt", root / "nowhere" / "Gone.txt"}) {
        wxTEST_DIALOG(EXPECT_FALSE(open_chosen_workflow(selection, missing.string())),
                      ExpectMessage("Workflow Not Found", wxID_OK, missing.string()));
        EXPECT_FALSE(fs::exists(missing)) << "Open never makes a file";
    }
    EXPECT_EQ(selection->recent_workflows, std::vector<std::string>{elsewhere.string()});
    EXPECT_EQ(selection->workflow_path_name, elsewhere.string());
}

// The message is needed when the file has lines but its header is missing or differs from the
// header that saves here write (17757). A file that is only a header, or is empty, asks nothing.
TEST_F(WorkflowOperationsTest, HardwareMessageWhenTheHeaderIsMissingOrFromAnotherMachine) {
    struct Case {
        std::string file;
        bool message;
    };
    for (const Case& c :
         {Case{"HardwareID: 17757\r\nWait 1\r\n", false}, Case{"HardwareID: 17000\r\nWait 1\r\n", true},
          Case{"Wait 1\r\n", true}, Case{"HardwareID: 17000\r\n", false}, Case{"", false}}) {
        SCOPED_TRACE(c.file);
        TestEditor* editor = open("Test", c.file);
        EXPECT_EQ(needs_hardware_message(*editor), c.message);
        // Only these cases show the message, through show_hardware_message_if_needed.
        if (c.message) {
            wxTEST_DIALOG(
                show_hardware_message_if_needed(*editor),
                ExpectMessage("Different Hardware Configuration", wxID_OK,
                              "Your hardware configuration is different from the system that last made "
                              "changes to this workflow.\n\nMouse coordinates and other features may not "
                              "work as intended."));
        }
        selection->Destroy();
        settle();
    }
}

}  // namespace
}  // namespace pemiko::test
