/*
 * Gives each editor test a fresh editor in a temporary folder of its own process. The suite copies
 * the program's data files there and writes settings with 3 hotkeys. Each test makes a selection
 * window, opens an EditFrame on the given lines under the name "Test", and reaches the widgets of
 * a row by name. TearDown closes the editor, destroys the selection window and writes the 3-hotkey
 * settings again, so a test that changes them does not affect the next. flush_events pumps
 * pending, idle and native events, and most steps that change widgets end with it.
 */
#include "editor_fixture.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/evtloop.h>

#include <fstream>

#include "core/settings.h"
#include "core/workflow_file.h"
#include "gui/editor/editor_installation.h"
#include "gui/widget_helpers.h"

namespace pemiko::testing {

namespace fs = std::filesystem;

fs::path EditorTest::data_dir() {
    // The process ID keeps parallel test processes apart, e.g. PID 4242 gives a temporary path
    // ending in pemiko_editor_tests_4242/data.
    return fs::temp_directory_path() / ("pemiko_editor_tests_" + std::to_string(getpid())) / "data";
}

fs::path EditorTest::workflow_dir() { return data_dir().parent_path() / "workflows"; }

void EditorTest::write_settings(int number_of_hotkeys) {
    Settings settings = factory_settings();
    settings.set(setting_keys::kWorkflowFolder, workflow_dir().string());
    settings.set(setting_keys::kNumberOfHotkeys, static_cast<long long>(number_of_hotkeys));
    use_settings(settings);
}

void EditorTest::use_settings(const Settings& settings) {
    // Windows that are already open get the settings directly, because they do not read the file
    // again.
    std::ofstream(data_dir() / "settings.json", std::ios::binary) << settings_file_text(settings);
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* open = dynamic_cast<SelectionFrame*>(window)) open->context().settings = settings;
    }
}

void EditorTest::SetUpTestSuite() {
    fs::create_directories(data_dir());
    fs::create_directories(workflow_dir());
    // Existing files are overwritten, so a folder left from an earlier run is refreshed.
    for (const auto& entry : fs::directory_iterator(PEMIKO_SOURCE_DATA_DIR)) {
        fs::copy_file(entry.path(), data_dir() / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    // 3 hotkeys, the same default that `open` assumes.
    write_settings(3);
}

void EditorTest::SetUp() {
    ShellServices services;
    services.data_directory = data_dir().string() + "/";
    auto context = make_app_context(services);
    install_editor(*context);
    selection = new SelectionFrame(context);
}

void EditorTest::TearDown() {
    // The editor goes first because it was built on the selection window.
    close_editor();
    if (selection) selection->Destroy();
    selection = nullptr;
    flush_events();
    write_settings(3);
}

EditFrame& EditorTest::open(const std::vector<std::string>& lines, int number_of_hotkeys) {
    // Other hotkey counts are written before the frame is built, so it reads them.
    if (number_of_hotkeys != 3) write_settings(number_of_hotkeys);
    // The first line is the header prefix followed by the configuration ID; the workflow lines
    // follow it.
    std::vector<std::string> file_lines{std::string(kHeaderPrefix) +
                                        std::to_string(selection->context().system_parameters().configuration_id)};
    file_lines.insert(file_lines.end(), lines.begin(), lines.end());
    // This name gives dialog titles such as "Delete Commands - Test", and the path makes a save
    // write Test.txt in the workflow folder.
    selection->workflow_name = "Test";
    selection->workflow_path_name = (workflow_dir() / "Test.txt").string();
    editor = new EditFrame(*selection, file_lines);
    flush_events();
    return *editor;
}

void EditorTest::close_editor() {
    if (!editor) return;
    editor->document.mark_saved();  // no save question on the way out
    editor->Destroy();
    editor = nullptr;
    flush_events();
}

wxBoxSizer* EditorTest::row(size_t position) const {
    // A row out of view is scrolled to, as the user would.
    wxBoxSizer* found = editor->bring_into_view(static_cast<long>(position));
    // EXPECT rather than ASSERT: a missing row fails the test but returns null.
    EXPECT_NE(found, nullptr) << "no row " << position;
    return found;
}

std::vector<wxBoxSizer*> EditorTest::built_rows() const {
    std::vector<wxBoxSizer*> rows;
    // Each built position is mapped to its row sizer, top to bottom.
    for (long position : editor->built_positions()) rows.push_back(editor->row_at(position));
    return rows;
}

std::vector<wxWindow*> EditorTest::widgets(size_t position) const {
    std::vector<wxWindow*> found;
    for (wxSizerItem* item : row(position)->GetChildren()) {
        if (wxWindow* window = item->GetWindow()) found.push_back(window);
    }
    return found;
}

wxComboBox* EditorTest::command_box(size_t position) const {
    auto found = matching_widget_in_edit_row(row(position), "command");
    return found ? static_cast<wxComboBox*>(found.widget) : nullptr;
}

std::string EditorTest::error_text(size_t position) const {
    auto found = matching_widget_in_edit_row(row(position), "error_display");
    return found ? static_cast<wxStaticText*>(found.widget)->GetLabel().ToStdString(wxConvUTF8) : "<none>";
}

bool EditorTest::move_button_offered(size_t position, const std::string& name) const {
    for (wxSizerItem* item : row(position)->GetChildren()) {
        // Move buttons sit in a nested sizer, so only windows one level inside a child sizer are
        // searched.
        if (!item->GetSizer()) continue;
        for (wxSizerItem* inner : item->GetSizer()->GetChildren()) {
            // A button counts as offered only when it is both shown and enabled.
            if (inner->GetWindow() && inner->GetWindow()->GetName() == name)
                return inner->GetWindow()->IsShown() && inner->GetWindow()->IsEnabled();
        }
    }
    return false;
}

int EditorTest::indent_width(size_t position) const {
    auto found = matching_widget_in_edit_row(row(position), "indent_text");
    // -1 means the row has no indent label; otherwise the result is the number of characters in
    // the label.
    return found ? static_cast<int>(static_cast<wxStaticText*>(found.widget)->GetLabel().size()) : -1;
}

void EditorTest::pick(wxComboBox* box, const std::string& entry) {
    // The user reaches the box before picking: it gets the keyboard focus.
    wxFocusEvent focus(wxEVT_SET_FOCUS, box->GetId());
    focus.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(focus);
    // A missing entry stops the test here rather than selecting nothing.
    ASSERT_NE(box->FindString(wxString::FromUTF8(entry), true), wxNOT_FOUND) << entry;
    box->SetStringSelection(wxString::FromUTF8(entry));
    // SetStringSelection sends no event, so the selection event is built with the new value and
    // sent by hand.
    wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
    event.SetEventObject(box);
    event.SetString(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
    flush_events();
}

void EditorTest::type(wxTextCtrl* box, const std::string& text) {
    box->SetValue(wxString::FromUTF8(text));  // sends the text event, as typing does
    flush_events();
}

void EditorTest::flush_events() {
    // Three rounds, because handling one event can queue more; each round handles pending events,
    // then idle events, then yields to native events.
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        if (wxEventLoopBase::GetActive()) wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
    }
}

}  // namespace pemiko::testing
