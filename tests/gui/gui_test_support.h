#pragma once
// Shared pieces of the GUI tests: a temporary data and workflow folder, expectations that answer
// our modal dialogs and check their texts, and a small editor standing in for the real one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/shown_text.h"
#include "core/text_util.h"
#include "core/utf8_path.h"
#include "gui/editor_seam.h"
#include "gui/frame_menus.h"
#include "gui/selection_frame.h"
#include "gui/app_context.h"
#include "gui/shell_services.h"
#include "gui/workflow_operations.h"

namespace pemiko::test {

namespace fs = std::filesystem;

// Runs pending events and idle handlers, as the main loop would between user actions.
inline void settle() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
    }
}

// Runs `code` and fails the test for any modal dialog it shows (wxTEST_DIALOG needs at least
// one expected dialog).
template <class Code>
void expecting_no_dialog(Code code) {
    wxTestingModalHook hook(__FILE__, __LINE__, "expecting_no_dialog");
    code();
    hook.CheckUnmetExpectations();
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A path as a JSON string, quotes and escapes included: Windows paths hold backslashes.
inline std::string json_path(const fs::path& path) { return nlohmann::json(utf8_from_path(path)).dump(); }

inline void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A message box with the given title (and, when given, a text containing `text`), answered with
// `answer` (wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL).
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    ExpectMessage(std::string title, int answer, std::string text = {}, std::string* seen_text = nullptr)
        : title_(std::move(title)), answer_(answer), text_(std::move(text)), seen_text_(seen_text) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetCaption().ToStdString(wxConvUTF8), title_);
        // The text as the user reads it: break chances in long words are invisible.
        const std::string message =
            replace_all(dialog->GetMessage().ToStdString(wxConvUTF8), kBreakChance, "");
        if (!text_.empty()) {
            EXPECT_THAT(message, ::testing::HasSubstr(text_)) << "in \"" << title_ << "\"";
        }
        if (seen_text_) *seen_text_ = message;
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "message box \"" + title_ + "\""; }

private:
    std::string title_;
    int answer_;
    std::string text_;
    std::string* seen_text_;
};

// Any dialog with the given title, answered with `answer`.
class ExpectDialogTitled : public wxExpectModalBase<wxDialog, ExpectDialogTitled> {
public:
    ExpectDialogTitled(std::string title, int answer) : title_(std::move(title)), answer_(answer) {}

protected:
    int OnInvoked(wxDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle().ToStdString(wxConvUTF8), title_);
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "dialog \"" + title_ + "\""; }

private:
    std::string title_;
    int answer_;
};

// The folder picker, answered with a folder (or cancelled when `folder` is empty).
class ExpectFolder : public wxExpectModalBase<wxDirDialog, ExpectFolder> {
public:
    explicit ExpectFolder(std::string folder) : folder_(std::move(folder)) {}

protected:
    int OnInvoked(wxDirDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), "Choose default save folder");
        if (folder_.empty()) return wxID_CANCEL;
        // The native dialog learns its path from the user's click; set the answer directly.
        dialog->wxDirDialogBase::SetPath(wxString::FromUTF8(folder_));
        return wxID_OK;
    }

private:
    std::string folder_;
};

// The labels of every static text inside a window, joined by line breaks.
inline std::string static_texts_in(wxWindow* window) {
    std::string text;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            text += (text.empty() ? "" : "\n") + label->GetLabel().ToStdString(wxConvUTF8);
        }
    }
    return text;
}

// A text-entry dialog answered like a user would: each text is typed in turn and OK pressed;
// the dialog stays open while its validators refuse. Cancel after the last refused text.
class ExpectTextEntry : public wxExpectModalBase<wxTextEntryDialog, ExpectTextEntry> {
public:
    ExpectTextEntry(std::string title, std::vector<std::string> attempts, std::string* seen_message = nullptr)
        : title_(std::move(title)), attempts_(std::move(attempts)), seen_message_(seen_message) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle().ToStdString(wxConvUTF8), title_);
        if (seen_message_) *seen_message_ = static_texts_in(dialog);
        for (const auto& text : attempts_) {
            dialog->SetValue(wxString::FromUTF8(text));
            if (dialog->Validate() && dialog->TransferDataFromWindow()) return wxID_OK;
        }
        return wxID_CANCEL;
    }

private:
    std::string title_;
    std::vector<std::string> attempts_;
    std::string* seen_message_;
};

// Stands in for the workflow editor: takes the header off like the editor does and records
// what the shell asks of it.
class TestEditor : public WorkflowEditor {
public:
    static constexpr long kConfigurationId = 17757;

    TestEditor(SelectionFrame& selection, std::vector<std::string> file_lines)
        : WorkflowEditor(selection, wxString::FromUTF8("Pemiko: Edit - " + selection.workflow_name)) {
        configuration_id = kConfigurationId;
        if (!file_lines.empty() && file_lines.front().rfind("HardwareID: ", 0) == 0) {
            workflow_hardware_id = std::stol(file_lines.front().substr(12));
            file_lines.erase(file_lines.begin());
        }
        document = WorkflowDocument(file_lines, selection.workflow_name);
        document.mark_saved();
        setup_frame(this, software_info, true);
        Show();
    }
    void show_workflow_name() override { SetTitle(wxString::FromUTF8("Pemiko: Edit - " + workflow_name())); }
    void full_refresh() override { ++refreshes; }
    void insert_variable(wxMenuItem*) override {}

    int refreshes = 0;
};

inline void use_test_editor(AppContext& context) {
    context.editor_factory = [](SelectionFrame& selection, std::vector<std::string> lines) -> WorkflowEditor* {
        return new TestEditor(selection, std::move(lines));
    };
}

// A fresh data folder and workflow folder per test, removed afterwards.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pemiko-gui-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        data = root / "data";
        workflows = root / "workflows";
        fs::create_directories(data);
        fs::create_directories(workflows);
        services.data_directory = data.string() + "/";
        use_test_editor(*context);
    }
    void TearDown() override {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        settle();
        fs::remove_all(root);
    }

    void write_settings(int recent_displayed = 3, int large_lines = 100) {
        write_file(data / "settings.json",
                   "{\n    \"Number of recent workflows displayed\": " + std::to_string(recent_displayed) +
                       ",\n    \"Workflow folder\": " + json_path(workflows) +
                       ",\n    \"Large lines number\": " + std::to_string(large_lines) + "\n}");
    }

    SelectionFrame* make_selection(int recent_displayed = 3, int large_lines = 100) {
        write_settings(recent_displayed, large_lines);
        auto* frame = new SelectionFrame(context);
        settle();
        return frame;
    }

    // The editor the last launch opened.
    static TestEditor* open_editor_of(SelectionFrame* selection) {
        TestEditor* found = nullptr;
        for (wxWindow* child : selection->GetChildren()) {
            if (auto* editor = dynamic_cast<TestEditor*>(child); editor && !editor->IsBeingDeleted())
                found = editor;
        }
        return found;
    }

    fs::path root, data, workflows;
    // Shared by the selection windows a test makes, as by a restart.
    std::shared_ptr<AppContext> context = make_app_context();
    ShellServices& services = context->services;
};

}  // namespace pemiko::test
