/*
 * Tests the settings dialog by opening it through open_settings and answering it with
 * WorkSettings. WorkSettings checks the dialog's name, title and disabled OK, then hands it to a
 * lambda that changes widgets and returns the button pressed. The choose, tick, select and
 * open_pane helpers set a widget's value and then send the event a user action would. That event
 * lets the dialog's handlers update its working settings copy. The fixture writes a complete
 * settings.json first and reads it back with import_settings, so saved values and raw file bytes
 * can both be compared. Further tests cover the restart question, the editor's save question, and
 * layout on screen.
 */
#include "gui/settings_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "core/settings_changes.h"
#include "gui/save_changes_dialog.h"
#include "gui_test_support.h"
#include "layout_checks.h"

namespace pemiko::test {
namespace {

namespace keys = setting_keys;

// The settings window, worked by `act`, which returns the button pressed.
class WorkSettings : public wxExpectModalBase<SettingsDialog, WorkSettings> {
public:
    explicit WorkSettings(std::function<int(SettingsDialog&)> act) : act_(std::move(act)) {}

protected:
    // Runs the same checks on every opening before the lambda acts. The lambda's return value
    // becomes the dialog's result.
    int OnInvoked(SettingsDialog* dialog) const override {
        EXPECT_EQ(dialog->GetName(), "settings_frame");
        EXPECT_EQ(dialog->GetTitle(), "Settings");
        EXPECT_FALSE(dialog->ok_button->IsEnabled()) << "OK starts disabled";
        return act_(*dialog);
    }

private:
    std::function<int(SettingsDialog&)> act_;
};

// A choice made as the user makes it: the selection changes and the box reports it.
void choose(wxComboBox* box, const std::string& option) {
    // Fails the test if the option is not among the box's choices. The event carries the chosen
    // string and index, as a real selection does.
    ASSERT_TRUE(box->SetStringSelection(wxString::FromUTF8(option))) << option;
    wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
    event.SetEventObject(box);
    event.SetString(box->GetStringSelection());
    event.SetInt(box->GetSelection());
    // ProcessWindowEvent lets the command event travel up to the dialog's bindings, as a user's
    // choice would.
    box->ProcessWindowEvent(event);
}

// Sets the box and sends the checkbox event with the new state, so the dialog's handler sees the
// change.
void tick(wxCheckBox* box, bool checked) {
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(checked);
    box->ProcessWindowEvent(event);
}

void select(wxRadioButton* button) {
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    // An int of 1 reports the button as selected, as a user's click does.
    event.SetInt(1);
    button->ProcessWindowEvent(event);
}

// Opens a pane as a click on its header does.
void open_pane(wxCollapsiblePane* pane) {
    // Expands the pane, then sends the changed event with collapsed set to false, so the dialog's
    // relayout handler runs as it would for a click.
    pane->Expand();
    wxCollapsiblePaneEvent event(pane, pane->GetId(), false);
    pane->GetEventHandler()->ProcessEvent(event);
}

class SettingsDialogTest : public ShellTest {
protected:
    // Saves the frame's settings through the same store and prompts the program uses. file_before
    // keeps the exact bytes so later tests can prove Cancel changed nothing.
    SelectionFrame* selection_with_file() {
        SelectionFrame* selection = make_selection();
        // A complete file, as the program writes it.
        GuiSettingsPrompts prompts;
        save_settings(selection->settings(), SettingsStore{data, prompts});
        file_before = read_file(data / "settings.json");
        return selection;
    }
    // Reads back what is on disk now, independent of the dialog's copy.
    Settings saved() {
        GuiSettingsPrompts prompts;
        return import_settings(SettingsStore{data, prompts});
    }
    std::string file_before;
};

TEST_F(SettingsDialogTest, ShowsTheSettingsAndCancelLeavesTheFileUntouched) {
    SelectionFrame* selection = selection_with_file();
    wxTEST_DIALOG(open_settings(selection), WorkSettings([&](SettingsDialog& dialog) {
                      EXPECT_EQ(dialog.workflow_folder_st->GetLabel().ToStdString(),
                                workflow_folder_text(workflows.string()));
                      EXPECT_EQ(dialog.freeze_box->GetValue(), "Ctrl");
                      EXPECT_EQ(dialog.recent_workflows_box->GetValue(), "3");
                      EXPECT_EQ(dialog.large_lines_box->GetValue(), "100");
                      EXPECT_TRUE(dialog.record_options.pauses_over->GetValue());
                      EXPECT_EQ(dialog.record_options.some_sleep_thresh->GetValue(), "5.0");
                      EXPECT_EQ(dialog.record_options.record_method->GetStringSelection(), "Append");
                      EXPECT_TRUE(dialog.execute_options.checkbox_mouse_dur->GetValue());
                      EXPECT_EQ(dialog.execute_options.execute_type_interval_input->GetValue(), "0.02");
                      // Found by their names, as the settings keys.
                      EXPECT_EQ(dialog.FindWindow("Execute pause between commands"),
                                dialog.execute_options.execute_pause_input);
                      // One change is enough to enable OK. Cancel then leaves the file byte for
                      // byte as it was.
                      choose(dialog.notifications_box, "Windows");
                      EXPECT_TRUE(dialog.ok_button->IsEnabled());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(read_file(data / "settings.json"), file_before);
}

TEST_F(SettingsDialogTest, OkIsEnabledOnlyWhileTheWorkingCopyDiffers) {
    SelectionFrame* selection = selection_with_file();
    wxTEST_DIALOG(open_settings(selection), WorkSettings([&](SettingsDialog& dialog) {
                      choose(dialog.freeze_box, "None");
                      EXPECT_TRUE(dialog.ok_button->IsEnabled());
                      // OK compares the working copy with the saved settings, so choosing the
                      // original value again disables it.
                      choose(dialog.freeze_box, "Ctrl");
                      EXPECT_FALSE(dialog.ok_button->IsEnabled()) << "changed back";

                      // Typing 150: the copy holds the default until the text is acceptable.
                      dialog.large_lines_box->SetValue("1");
                      // "1" is not accepted, so the copy keeps 100, which equals the saved value,
                      // and OK stays disabled.
                      EXPECT_EQ(dialog.settings.integer(keys::kLargeLinesNumber), 100);
                      EXPECT_FALSE(dialog.ok_button->IsEnabled()) << "1 counts as the default, 100";
                      dialog.large_lines_box->SetValue("15");
                      EXPECT_EQ(dialog.settings.integer(keys::kLargeLinesNumber), 15);
                      dialog.large_lines_box->SetValue("150");
                      EXPECT_EQ(dialog.settings.integer(keys::kLargeLinesNumber), 150);
                      // Clearing the box puts 100 back in the copy while the box keeps its empty
                      // text.
                      dialog.large_lines_box->SetValue("");
                      EXPECT_EQ(dialog.settings.integer(keys::kLargeLinesNumber), 100);
                      EXPECT_EQ(dialog.large_lines_box->GetValue(), "") << "the box keeps what was typed";
                      EXPECT_FALSE(dialog.ok_button->IsEnabled());

                      // "0" is not taken either. The copy holds 0.5, which equals the saved value,
                      // so OK remains disabled.
                      dialog.execute_options.execute_mouse_dur_input->SetValue("0");
                      EXPECT_EQ(dialog.settings.real(keys::kExecuteMouseCommandDuration), 0.5);
                      EXPECT_FALSE(dialog.ok_button->IsEnabled());
                      return wxID_CANCEL;
                  }));
}

TEST_F(SettingsDialogTest, OkSavesEveryWidgetsKeyAndOnlyTheFiveKeysAskForARestart) {
    SelectionFrame* selection = selection_with_file();
    wxTEST_DIALOG(open_settings(selection), WorkSettings([&](SettingsDialog& dialog) {
                      choose(dialog.freeze_box, "Click or ctrl");
                      select(dialog.record_options.no_pauses);
                      dialog.record_options.some_sleep_thresh->SetValue("2.5");
                      dialog.record_options.record_method->SetSelection(0);
                      // The radio box event is built by hand with both the index and the label of
                      // the choice.
                      wxCommandEvent method(wxEVT_RADIOBOX, dialog.record_options.record_method->GetId());
                      method.SetEventObject(dialog.record_options.record_method);
                      method.SetInt(0);
                      method.SetString("Overwrite");
                      dialog.record_options.record_method->ProcessWindowEvent(method);
                      tick(dialog.execute_options.checkbox_pause, false);
                      dialog.execute_options.execute_type_interval_input->SetValue("0.1");
                      return wxID_OK;
                  }));  // no restart question: none of the five changed
    const Settings now = saved();
    EXPECT_EQ(now.text(keys::kFreezeMethod), "Click or ctrl");
    EXPECT_EQ(now.text(keys::kRecordPause), "No pauses");
    EXPECT_EQ(now.real(keys::kRecordPauseOverDuration), 2.5);
    EXPECT_EQ(now.text(keys::kRecordMethod), "Overwrite");
    EXPECT_FALSE(now.boolean(keys::kExecutePauseBetweenCommandsChecked));
    EXPECT_EQ(now.real(keys::kIntervalBetweenTextCharacterOutputs), 0.1);
    // The frame's own settings now equal the file, so windows opened later read the new values.
    EXPECT_EQ(selection->settings(), now) << "the windows opened from now on read what was saved";

    // "Later" saves and restarts nothing.
    wxTEST_DIALOG(open_settings(selection), WorkSettings([&](SettingsDialog& dialog) {
                      // The hotkey count is one of the keys that ask for a restart. Answering No
                      // saves it but keeps the selection window alive.
                      choose(dialog.hotkeys_box, "4");
                      return wxID_OK;
                  }),
                  ExpectMessage(kRestartTitle, wxID_NO, kRestartText));
    settle();
    EXPECT_FALSE(selection->IsBeingDeleted());
    EXPECT_EQ(saved().integer(keys::kNumberOfHotkeys), 4);
    EXPECT_EQ(selection->settings().number_of_hotkeys, 4) << "saved for the editors opened later";
}

TEST_F(SettingsDialogTest, RestartFromTheSelectionWindowReloadsIt) {
    SelectionFrame* selection = selection_with_file();
    wxTEST_DIALOG(open_settings(selection), WorkSettings([&](SettingsDialog& dialog) {
                      // Answering Yes replaces the selection window. The fresh one is found among
                      // the top-level windows and reads the new count of 0.
                      choose(dialog.recent_workflows_box, "0");
                      return wxID_OK;
                  }),
                  ExpectMessage(kRestartTitle, wxID_YES));
    settle();
    SelectionFrame* fresh = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<SelectionFrame*>(window); found && found != selection) fresh = found;
    }
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->settings().integer(keys::kNumberOfRecentWorkflowsDisplayed), 0);
}

TEST_F(SettingsDialogTest, RestartFromTheEditorGoesThroughItsSaveQuestion) {
    SelectionFrame* selection = selection_with_file();
    write_file(workflows / "Demo.txt", "Wait 1\r\n");
    ASSERT_TRUE(launch_workflow(selection, (workflows / "Demo.txt").string()));
    TestEditor* editor = open_editor_of(selection);
    ASSERT_NE(editor, nullptr);
    // An unsaved change makes a restart from the editor go through the save question first.
    editor->document.append("Wait 9");

    // Cancel in the save question: the editor stays with its change, the settings stay saved.
    wxTEST_DIALOG(open_settings(editor), WorkSettings([&](SettingsDialog& dialog) {
                      choose(dialog.notifications_box, "Windows");
                      return wxID_OK;
                  }),
                  ExpectMessage(kRestartTitle, wxID_YES),
                  ExpectDialogTitled("Pemiko - Save Changes", wxID_CANCEL));
    settle();
    // Cancelling the save question stops the restart but not the save: the editor and its extra
    // line stay, and settings.json holds "Windows".
    EXPECT_EQ(open_editor_of(selection), editor);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->lines(), (std::vector<std::string>{"Wait 1", "Wait 9"}));
    EXPECT_FALSE(selection->IsBeingDeleted());
    EXPECT_EQ(saved().text(keys::kNotifications), "Windows");

    // "Don't Save": the editor closes and the program restarts with a fresh selection window.
    wxTEST_DIALOG(open_settings(editor), WorkSettings([&](SettingsDialog& dialog) {
                      choose(dialog.notifications_box, "Banners");
                      return wxID_OK;
                  }),
                  ExpectMessage(kRestartTitle, wxID_YES),
                  ExpectDialogTitled("Pemiko - Save Changes", kSaveChangesDontSave));
    settle();
    int selections = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<SelectionFrame*>(window) && window != selection) ++selections;
    }
    // Don't Save closes the editor and leaves exactly one new selection window. The file on disk
    // keeps only its original line.
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(read_file(workflows / "Demo.txt"), "Wait 1\r\n");
}

TEST_F(SettingsDialogTest, StaysOnTheScreenWithItsButtonsInViewWhateverItShows) {
    SelectionFrame* selection = selection_with_file();
    // Shown modelessly so the test can resize and change the dialog while it is open.
    auto* dialog = new SettingsDialog(selection);
    dialog->Show();
    wait_until_framed(dialog);
    EXPECT_TRUE(on_screen(dialog)) << dialog->GetScreenRect();
    EXPECT_TRUE(shows_whole(dialog->folder_picker)) << dialog->GetScreenRect();
    EXPECT_TRUE(shows_whole(dialog->execute_pane)) << dialog->GetScreenRect();

    // One click after the other, each handled before the next.
    for (wxCollapsiblePane* pane : {dialog->editor_pane, dialog->record_pane, dialog->execute_pane}) {
        // Waiting after each pane lets each relayout finish before the next click.
        open_pane(pane);
        wait_until_framed(dialog);
    }
    EXPECT_TRUE(on_screen(dialog)) << "all panes open: " << dialog->GetScreenRect();
    for (wxWindow* shown :
         {static_cast<wxWindow*>(dialog->ok_button), static_cast<wxWindow*>(dialog->hotkeys_box),
          static_cast<wxWindow*>(dialog->execute_options.execute_type_interval_input)}) {
        EXPECT_TRUE(shows_whole(shown))
            << "all panes open: " << shown->GetScreenRect() << " in " << dialog->GetScreenRect();
    }

    // A screen too small for the content: what does not fit scrolls, OK and Cancel stay in view.
    dialog->SetSize(dialog->GetSize().x, 400);
    dialog->Layout();
    settle();
    EXPECT_TRUE(shows_whole(dialog->ok_button)) << dialog->ok_button->GetScreenRect();
    EXPECT_TRUE(shows_whole(dialog->FindWindow(wxID_CANCEL)));

    // A longer folder makes its row wider: the window grows with it.
    const fs::path deep = workflows / std::string(60, 'f') / std::string(60, 'g');
    fs::create_directories(deep);
    dialog->setting_change(keys::kWorkflowFolder, deep.string());
    settle();
    EXPECT_TRUE(shows_whole(dialog->folder_picker)) << dialog->folder_picker->GetScreenRect();
    EXPECT_TRUE(shows_whole(dialog->workflow_folder_st));
    EXPECT_EQ(dialog->workflow_folder_st->GetToolTipText().ToStdString(), deep.string());
    dialog->Destroy();
}

}  // namespace
}  // namespace pemiko::test
