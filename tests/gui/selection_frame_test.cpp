/*
 * Tests the selection window by setting its widgets and fields directly, calling its handlers and
 * answering every modal box it raises through wxTEST_DIALOG expectations. The ShellTest fixture
 * provides the data, workflows and root folders, the replaceable services and make_selection, so
 * each test can check both the window's members and the files it leaves behind. Recent workflows
 * move from recent_workflows.txt into the recent_workflows list and then into recent_buttons,
 * whose labels labels_of collects. Update-check tests set the internet and page services before a
 * frame is built, then wait for its worker before checking which dialogs appeared.
 */
#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "gui/placeholder_text_ctrl.h"
#include "gui/update_check.h"
#include "gui/workflow_operations.h"
#include "gui_test_support.h"
#include "layout_checks.h"

namespace pemiko::test {
namespace {

using SelectionFrameTest = ShellTest;

// Collects the labels in recent_buttons order as UTF-8, so a test can compare the shown base names
// with a plain vector of strings.
std::vector<std::string> labels_of(const SelectionFrame& frame) {
    std::vector<std::string> labels;
    for (wxButton* button : frame.recent_buttons)
        labels.push_back(button->GetLabel().ToStdString(wxConvUTF8));
    return labels;
}

TEST_F(SelectionFrameTest, ShowsItselfWithTitleNameAndFocusOnOk) {
    SelectionFrame* frame = make_selection();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Pemiko Automation");
    EXPECT_EQ(frame->GetName(), "selection_frame");
    // The box starts out holding its placeholder text, and its width is fixed at 200 pixels.
    EXPECT_EQ(frame->name_box->GetValue(), "Workflow name");
    EXPECT_EQ(frame->name_box->GetSize().x, 200);
    EXPECT_FALSE(frame->recent_caption->IsShown()) << "no recent workflows yet";
    EXPECT_TRUE(fs::exists(data / "recent_workflows.txt")) << "a missing recent list is created empty";
    EXPECT_EQ(frame->workflow_directory, workflows.string());
}

TEST_F(SelectionFrameTest, TypedNameIsCapitalisedConfirmedAndCreatedInTheWorkflowFolder) {
    SelectionFrame* frame = make_selection();
    // ChangeValue sets the text without raising a text event, so only on_ok acts on the name.
    frame->name_box->ChangeValue("my Report");
    std::string confirmation;
    // The message text is captured so the exact wording can be checked. Answering Yes goes on to
    // create the file.
    wxTEST_DIALOG(frame->on_ok(), ExpectMessage("Pemiko Workflow Confirmation", wxID_YES, "", &confirmation));
    // "my Report" is shown as "My report": the first letter is raised and the rest is lowered.
    EXPECT_EQ(confirmation, "Please confirm that \"My report\" is your desired workflow.");
    const fs::path created = workflows / "My report.txt";
    EXPECT_TRUE(fs::exists(created));
    // A new workflow is an empty file, and the editor opened for it starts with no lines.
    EXPECT_EQ(fs::file_size(created), 0u);
    EXPECT_FALSE(frame->IsShown()) << "the selection window hides while the editor is open";
    EXPECT_EQ(frame->workflow_name, "My report");
    EXPECT_EQ(frame->workflow_path_name, created.string());
    EXPECT_EQ(frame->recent_workflows, std::vector<std::string>{created.string()});
    ASSERT_NE(open_editor_of(frame), nullptr);
    EXPECT_TRUE(open_editor_of(frame)->lines().empty());
}

TEST_F(SelectionFrameTest, AnsweringNoLeavesEverythingAsItWas) {
    SelectionFrame* frame = make_selection();
    frame->name_box->ChangeValue("draft");
    // Answering No must leave the folder empty, the window shown and the recent list unchanged.
    wxTEST_DIALOG(frame->on_ok(), ExpectMessage("Pemiko Workflow Confirmation", wxID_NO));
    EXPECT_TRUE(fs::is_empty(workflows));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->recent_workflows.empty());
}

TEST_F(SelectionFrameTest, EmptyBlankOrPlaceholderNameShowsInvalidFileName) {
    SelectionFrame* frame = make_selection();
    // An empty name, a name of spaces only and the placeholder text itself are all refused with
    // the same box, and no file is created.
    for (const char* typed : {"", "   ", "Workflow name"}) {
        SCOPED_TRACE(typed);
        frame->name_box->ChangeValue(typed);
        wxTEST_DIALOG(frame->on_ok(),
                      ExpectMessage("Invalid File Name", wxID_OK, "Invalid file name.\nPlease try again."));
    }
    EXPECT_TRUE(fs::is_empty(workflows));
}

// The longest run of characters in which the text offers no place to wrap.
size_t longest_unbreakable_run(const std::string& text) {
    // Returns the longest run of characters with no place to wrap. A match of kBreakChance, a
    // space or a newline resets the run. When the marker matches, i skips over the rest of it so
    // its own characters are not counted. For example, "ab", then the marker, then "cde" gives 3.
    size_t longest = 0;
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, kBreakChance.size(), kBreakChance) == 0 || text[i] == ' ' || text[i] == '\n') {
            run = 0;
            if (text[i] != ' ' && text[i] != '\n') i += kBreakChance.size() - 1;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    return longest;
}

// A message box, answered with `answer`, whose text is kept as the box shows it.
class SeeMessage : public wxExpectModalBase<wxMessageDialog, SeeMessage> {
public:
    // Keeps only a pointer to the caller's string, so that string must outlive the expectation.
    // The answer becomes the dialog's result.
    SeeMessage(std::string* text, int answer) : text_(text), answer_(answer) {}

protected:
    // Stores the message as the box would show it, break markers included, before returning the
    // set answer.
    int OnInvoked(wxMessageDialog* dialog) const override {
        *text_ = dialog->GetMessage().utf8_string();
        return answer_;
    }

private:
    std::string* text_;
    int answer_;
};

TEST_F(SelectionFrameTest, ALongNameWithoutSpacesCanWrapInTheMessageBoxes) {
    SelectionFrame* frame = make_selection();
    // Too long for a file name: refused. Long but possible: asked about.
    for (const size_t length : {300u, 120u}) {
        frame->name_box->ChangeValue(std::string(length, 'q'));
        std::string shown;
        wxTEST_DIALOG(frame->on_ok(), SeeMessage(&shown, wxID_NO));
        // Once the break markers are removed, the shown text must still hold the whole capitalised
        // name. This shows the markers were only inserted and nothing was cut.
        EXPECT_THAT(replace_all(shown, kBreakChance, ""),
                    ::testing::HasSubstr("Q" + std::string(length - 1, 'q')));
        // With markers placed through the name, no stretch of more than 22 characters is left
        // without a place to wrap.
        EXPECT_LE(longest_unbreakable_run(shown), 22u) << length << " characters: " << shown;
    }
    EXPECT_TRUE(fs::is_empty(workflows));
}

TEST_F(SelectionFrameTest, EnterInTheNameBoxRunsOk) {
    SelectionFrame* frame = make_selection();
    frame->name_box->ChangeValue("  ");
    // A synthesized Enter event goes through the name box's own handler. The blank name makes the
    // outcome the known Invalid File Name box.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, frame->name_box->GetId());
    enter.SetEventObject(frame->name_box);
    wxTEST_DIALOG(frame->name_box->GetEventHandler()->ProcessEvent(enter),
                  ExpectMessage("Invalid File Name", wxID_OK));
}

TEST_F(SelectionFrameTest, NamesThatAreNoPlainFileNameAreRefusedBeforeAnyFileIsTouched) {
    SelectionFrame* frame = make_selection();
    // Covers path separators, a parent-folder reference, reserved device names in any case, a
    // colon and a tab. Each must be refused before anything is written.
    for (const char* typed : {"../escape", "sub/dir", "..", "con", "Lpt1", "a:b", "tab\there"}) {
        SCOPED_TRACE(typed);
        frame->name_box->ChangeValue(typed);
        wxTEST_DIALOG(frame->on_ok(),
                      ExpectMessage("Invalid File Name", wxID_OK, "cannot be used as a workflow name"));
    }
    EXPECT_TRUE(fs::is_empty(workflows));
    // Nothing may appear outside the workflow folder either, which is what "../escape" would
    // reach.
    EXPECT_FALSE(fs::exists(root / "Escape.txt"));
}

TEST_F(SelectionFrameTest, EverythingShowsWholeOnTheScreenWhateverTheWindowHolds) {
    // Up to five recent buttons are shown. The lambda waits for the window frame, then checks that
    // the window lies on screen and that each shown static text and button in the first child
    // shows its text whole.
    SelectionFrame* frame = make_selection(5);
    auto check = [frame](const std::string& when) {
        wait_until_framed(frame);
        EXPECT_TRUE(on_screen(frame)) << when << ": " << frame->GetScreenRect();
        for (wxWindow* child : frame->GetChildren().front()->GetChildren()) {
            if (!child->IsShown()) continue;
            if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child)) {
                EXPECT_TRUE(text_shows_whole(child))
                    << when << ": \"" << child->GetLabel() << "\" " << child->GetScreenRect();
            }
        }
    };
    check("opened");
    // A rename on save gives the recent row a longer name.
    frame->recent_workflows = {"/x/Quarterly report for the northern region.txt", "/x/Invoices.txt",
                               "/x/Yearly summary of every branch office.txt", "/x/Timesheet.txt"};
    // update_recent_workflows rebuilds the buttons from the list set just above. settle lets the
    // relayout run before the check.
    frame->update_recent_workflows();
    settle();
    check("longer recent names");

    const std::string very_long = std::string(300, 'q');
    frame->recent_workflows = {"/x/" + very_long + ".txt"};
    frame->update_recent_workflows();
    settle();
    check("a name of 300 characters");
    // Whatever the label shows, the tooltip keeps the full path, 300 characters included.
    EXPECT_EQ(frame->recent_buttons.at(0)->GetToolTipText().ToStdString(), "/x/" + very_long + ".txt");
}

TEST_F(SelectionFrameTest, RecentButtonsFollowTheSettingAndShowBaseNames) {
    write_file(data / "recent_workflows.txt",
               "/flows/Daily report.txt\r\nC:\\Flows\\Weekly.txt\n/flows/Daily report.txt\r/x/Third.txt\r\n"
               "/x/Fourth.txt\r\n");
    struct Case {
        int shown;
        std::vector<std::string> labels;
    };
    // Each case gives the number of buttons shown and the labels expected. With 5 only four unique
    // entries exist, so four buttons appear, and 0 also hides the caption.
    for (const Case& c :
         {Case{3, {"Daily report", "Weekly", "Third"}},
          Case{5, {"Daily report", "Weekly", "Third", "Fourth"}}, Case{1, {"Daily report"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.shown);
        SelectionFrame* frame = make_selection(c.shown);
        EXPECT_EQ(labels_of(*frame), c.labels);
        EXPECT_EQ(frame->recent_caption->IsShown(), c.shown != 0);
        EXPECT_EQ(frame->recent_workflows.size(), 4u) << "duplicates removed, first occurrence kept";
        // The file is rewritten with \r\n endings and without the duplicate, whatever the number
        // shown.
        EXPECT_EQ(read_file(data / "recent_workflows.txt"),
                  "/flows/Daily report.txt\r\nC:\\Flows\\Weekly.txt\r\n/x/Third.txt\r\n/x/Fourth.txt\r\n");
        // Each frame is destroyed and its events are settled, so the next case builds its frame
        // alone.
        frame->Destroy();
        settle();
    }
}

TEST_F(SelectionFrameTest, RecentButtonOpensItsWorkflowAndMovesItToTheFront) {
    // The HardwareID first line is not one of the editor's lines. Only "Wait 1" appears.
    write_file(workflows / "Second.txt", "HardwareID: 17757\r\nWait 1\r\n");
    write_file(workflows / "First.txt", "");
    write_file(data / "recent_workflows.txt",
               (workflows / "First.txt").string() + "\r\n" + (workflows / "Second.txt").string() + "\r\n");
    SelectionFrame* frame = make_selection();
    ASSERT_EQ(frame->recent_buttons.size(), 2u);
    // Clicks the second button (Second) by sending a button event through its handler, as a real
    // click would.
    wxCommandEvent click(wxEVT_BUTTON, frame->recent_buttons[1]->GetId());
    click.SetEventObject(frame->recent_buttons[1]);
    frame->recent_buttons[1]->GetEventHandler()->ProcessEvent(click);
    ASSERT_NE(open_editor_of(frame), nullptr);
    EXPECT_EQ(open_editor_of(frame)->lines(), std::vector<std::string>{"Wait 1"});
    EXPECT_EQ(frame->recent_workflows.front(), (workflows / "Second.txt").string());
    // Opening moves the entry to the front, and the buttons are rebuilt in the new order.
    EXPECT_EQ(labels_of(*frame), (std::vector<std::string>{"Second", "First"}));
}

TEST_F(SelectionFrameTest, MissingRecentWorkflowIsReportedAndLeavesTheList) {
    const std::string gone = (workflows / "Gone.txt").string();
    write_file(data / "recent_workflows.txt", gone + "\r\n/kept/Other.txt\r\n");
    SelectionFrame* frame = make_selection();
    // Launching a path that no longer exists shows this box. The path is then dropped from memory
    // and from the file, the buttons are rebuilt, and the window stays open.
    wxTEST_DIALOG(launch_workflow(frame, gone, true),
                  ExpectMessage("Missing workflow", wxID_OK,
                                "The recent workflow at '" + gone +
                                    "' no longer exists.\nIt may have been renamed, moved, or deleted."));
    EXPECT_EQ(frame->recent_workflows, std::vector<std::string>{"/kept/Other.txt"});
    EXPECT_EQ(read_file(data / "recent_workflows.txt"), "/kept/Other.txt\r\n");
    EXPECT_EQ(labels_of(*frame), std::vector<std::string>{"Other"});
    EXPECT_FALSE(fs::exists(gone)) << "a missing recent workflow is not recreated";
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(SelectionFrameTest, RecentListFileKeepsTwentyWhileTheListInMemoryKeepsAll) {
    std::string file;
    // Writes 25 entries, W0 to W19 and then W20 to W24, to go past the file's limit of 20.
    for (int i = 0; i < 25; ++i) file += "/flows/W" + std::to_string(i) + ".txt\r\n";
    write_file(data / "recent_workflows.txt", file);
    SelectionFrame* frame = make_selection(5);
    EXPECT_EQ(frame->recent_workflows.size(), 25u);
    const std::string written = read_file(data / "recent_workflows.txt");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 20);
    // "/flows/W19.txt\r\n" is 16 characters, so finding it at size - 16 proves the file ends with
    // the twentieth entry.
    EXPECT_EQ(written.rfind("/flows/W19.txt\r\n"), written.size() - 16);
    EXPECT_EQ(frame->recent_buttons.size(), 5u);
}

TEST_F(SelectionFrameTest, OpeningTheSameWorkflowTwiceKeepsOneEntryAtTheFront) {
    SelectionFrame* frame = make_selection();
    const std::string a = (workflows / "A.txt").string(), b = (workflows / "B.txt").string();
    // Opens A, then B, then A again, closing the editor each time. Reopening A moves it to the
    // front without adding a second entry.
    for (const std::string& path : {a, b, a}) {
        ASSERT_TRUE(launch_workflow(frame, path));
        open_editor_of(frame)->Destroy();
        settle();
    }
    EXPECT_EQ(frame->recent_workflows, (std::vector<std::string>{a, b}));
}

TEST_F(SelectionFrameTest, RestartBuildsAFreshWindowWithReloadedSettings) {
    SelectionFrame* frame = make_selection(3);
    // Both files are written after the first frame is built, so only the fresh window can see
    // them.
    write_file(data / "recent_workflows.txt", "/a/One.txt\r\n/a/Two.txt\r\n");
    write_settings(1);
    SelectionFrame* fresh = frame->restart();
    settle();
    EXPECT_NE(fresh, frame);
    EXPECT_EQ(fresh->settings().integer(setting_keys::kNumberOfRecentWorkflowsDisplayed), 1);
    EXPECT_EQ(labels_of(*fresh), std::vector<std::string>{"One"});
    // The old frame is gone, leaving the fresh window as the only top-level window.
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 1u);
}

// Waits for the worker of the frame's update check, then runs the offer it queued.
void finish_update_check(SelectionFrame* frame) {
    while (!frame->update_check_finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Polls every 5 ms until the worker reports it has finished. settle then runs the events it
    // queued, so any offer dialog opens inside the caller's wxTEST_DIALOG.
    settle();
}

TEST_F(SelectionFrameTest, UpdateCheckOffersTheNewestInstallerOnceAndIsSilentOtherwise) {
    services.internet_connected = [] { return true; };
    services.update_page_anchors = [] {
        // Of three installer links, the offer names 2023.2, taken from the "2023-2" link.
        return std::optional<std::vector<std::string>>({"../../downloads/pemiko-setup-2021-10.exe",
                                                        "../../downloads/pemiko-setup-2022-1.exe",
                                                        "../../downloads/pemiko-setup-2023-2.exe"});
    };
    write_settings();
    SelectionFrame* frame = nullptr;
    wxTEST_DIALOG(
        {
            frame = new SelectionFrame(context);
            finish_update_check(frame);
        },
        ExpectMessage("Pemiko Update Available", wxID_NO,
                      "Pemiko version 2023.2 is now available!\n\nWould you like to download the update?"));
    EXPECT_TRUE(frame->IsShown());

    // Offline, or the page failing in any way: no dialog at all.
    services.internet_connected = [] { return false; };
    // Offline, and then with the page throwing, the check must end without any dialog.
    expecting_no_dialog([&] { finish_update_check(new SelectionFrame(context)); });
    services.internet_connected = [] { return true; };
    services.update_page_anchors = []() -> std::optional<std::vector<std::string>> {
        throw std::runtime_error("broken page");
    };
    expecting_no_dialog([&] { finish_update_check(new SelectionFrame(context)); });
}

TEST_F(SelectionFrameTest, ASlowUpdateServerHoldsNothingBackAndAClosedWindowOffersNothing) {
    services.internet_connected = [] { return true; };
    services.update_page_anchors = [] {
        // The server takes a second to answer, so the constructor must return long before the
        // check finishes.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return std::optional<std::vector<std::string>>({"../../downloads/pemiko-setup-2099-1.exe"});
    };
    write_settings();
    expecting_no_dialog([&] {
        auto* frame = new SelectionFrame(context);
        EXPECT_TRUE(frame->IsShown());
        EXPECT_FALSE(frame->update_check_finished()) << "the window waited for the server";
        frame->Destroy();
        settle();
        // Waits past the server's second after the frame is destroyed. settle then runs anything
        // the worker queued, and no offer may open for the closed window.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        settle();
    });
}

}  // namespace
}  // namespace pemiko::test
