/*
 * The start window asks for a workflow name or offers recently opened workflows as buttons, then
 * launches the chosen workflow. It loads settings into the shared application context once,
 * creates the workflow and data folders, and starts an update check on a detached thread. The
 * thread and the window share an UpdateCheck block whose mutex guards the frame pointer; the
 * destructor clears that pointer, so a late result is dropped. Free functions walk up a window's
 * parents to find the enclosing SelectionFrame and read its folder, software info or context.
 */
#include "gui/selection_frame.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "core/line_language.h"
#include "core/recent_list.h"
#include "core/shown_text.h"
#include "core/update_check.h"
#include "core/utf8_path.h"
#include "core/workflow_file.h"
#include "gui/frame_menus.h"
#include "gui/images.h"
#include "gui/placeholder_text_ctrl.h"
#include "gui/settings_prompts.h"
#include "gui/update_check.h"
#include "gui/widget_helpers.h"
#include "gui/window_fit.h"
#include "gui/workflow_operations.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNamePlaceholder = "Workflow name";

}  // namespace

SelectionFrame::SelectionFrame(std::shared_ptr<AppContext> context)
    : software_info(SoftwareInfo::build(context->services.data_folders())),
      recent_workflows_path(utf8_from_path(recent_list_path(context->services.data_directory))),
      context_(std::move(context)) {
    // The one read of the file: the windows opened from here share what it gave.
    context_->settings = load_settings(context_->services.data_directory);
    Create(nullptr, wxID_ANY, "Pemiko Automation", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "selection_frame");
    setup_frame(this, software_info);

    workflow_directory = settings().workflow_folder;
    // Folder errors land in ec and are ignored, so a folder that cannot be created does not stop
    // start-up.
    std::error_code ec;
    fs::create_directories(path_from_utf8(workflow_directory), ec);
    fs::create_directories(path_from_utf8(software_info.data_directory), ec);

    // The recent list is read before build_content, because update_recent_workflows builds the
    // buttons from it.
    recent_workflows = read_recent_list(path_from_utf8(recent_workflows_path));
    build_content();

    fit_to_content(this);
    ok_button->SetFocus();
    Centre();
    Show();
    check_for_updates();
}

void SelectionFrame::build_content() {
    auto* panel = new wxPanel(this);
    panel->SetBackgroundColour(*wxWHITE);

    auto* block = new wxBoxSizer(wxVERTICAL);
    block->Add(new wxStaticBitmap(panel, wxID_ANY, scaled_image(software_info.png, 150)), 0,
               wxALIGN_CENTER_HORIZONTAL);

    auto* title = new wxStaticText(panel, wxID_ANY, "Pemiko Automation");
    change_font(title, 18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(60, 60, 60));
    block->Add(title, 0, wxALIGN_CENTER_HORIZONTAL);
    block->AddSpacer(25);

    name_box = new PlaceholderTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1),
                                       wxTE_PROCESS_ENTER, wxDefaultValidator, wxASCII_STR(wxTextCtrlNameStr),
                                       kNamePlaceholder);
    // Enter in the name box acts like OK.
    name_box->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { on_ok(); });
    block->Add(name_box, 0, wxALIGN_CENTER_HORIZONTAL);
    block->AddSpacer(25);

    recent_block_ = new wxBoxSizer(wxVERTICAL);
    recent_caption = new wxStaticText(panel, wxID_ANY, "Recent");
    change_font(recent_caption, 10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL,
                wxColour(120, 120, 120));
    // The caption stays hidden until update_recent_workflows finds something to show.
    recent_caption->Hide();
    recent_block_->Add(recent_caption, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 5);
    recent_row_ = new wxBoxSizer(wxHORIZONTAL);
    recent_block_->Add(recent_row_, 0, wxALIGN_CENTER_HORIZONTAL);
    block->Add(recent_block_, 0, wxALIGN_CENTER_HORIZONTAL);
    update_recent_workflows();
    block->AddSpacer(25);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    ok_button = new wxButton(panel, wxID_OK, "OK");
    ok_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_ok(); });
    exit_button = new wxButton(panel, wxID_ANY, "Exit");
    exit_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_exit(); });
    buttons->Add(ok_button);
    buttons->AddSpacer(5);
    buttons->Add(exit_button);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->AddStretchSpacer();
    outer->AddSpacer(25);
    outer->Add(block, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 150);
    outer->AddStretchSpacer();
    outer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    panel->SetSizer(outer);

    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    frame_sizer->Add(panel, 1, wxEXPAND);
    SetSizer(frame_sizer);
}

void SelectionFrame::on_ok() {
    // An untouched box holds the placeholder text itself, so it counts as empty here.
    if (name_box->is_empty_or_placeholder()) {
        wxMessageDialog dialog(this, "Invalid file name.\nPlease try again.", "Invalid File Name",
                               wxOK | wxICON_EXCLAMATION);
        dialog.ShowModal();
        return;
    }
    // The name is capitalised first, so the check, the confirmation and the file path all use the
    // same form.
    const std::string name = capitalised_workflow_name(name_box->GetValue().ToStdString(wxConvUTF8));
    if (const std::string problem = workflow_name_problem(name); !problem.empty()) {
        wxMessageDialog dialog(this,
                               message_text("\"" + name + "\" cannot be used as a workflow name.\n" +
                                            problem + "\nPlease enter another name."),
                               "Invalid File Name", wxOK | wxICON_EXCLAMATION);
        dialog.ShowModal();
        return;
    }
    wxMessageDialog confirm(nullptr,
                            message_text("Please confirm that \"" + name + "\" is your desired workflow."),
                            "Pemiko Workflow Confirmation", wxYES_NO | wxICON_INFORMATION);
    if (confirm.ShowModal() != wxID_YES) return;
    launch_workflow(this, utf8_from_path(workflow_path_in(path_from_utf8(workflow_directory), name)));
}

void SelectionFrame::update_recent_workflows() {
    // Duplicates are removed and the list is written back on every call, so the file matches what
    // is shown.
    recent_workflows = eliminate_duplicates(recent_workflows);
    write_recent_list(path_from_utf8(recent_workflows_path), recent_workflows);

    // Old buttons are detached from the row before they are destroyed, so the sizer keeps no
    // pointer to them.
    for (wxButton* button : recent_buttons) {
        recent_row_->Detach(button);
        button->Destroy();
    }
    recent_buttons.clear();

    // A limit of zero hides the caption and shows no buttons; std::max turns a negative limit into
    // zero buttons. With five paths and a limit of 3, only the first three get buttons.
    const long long shown = settings().recent_workflows_shown;
    recent_caption->Show(!recent_workflows.empty() && shown != 0);
    for (std::size_t i = 0; i < recent_workflows.size() && i < std::size_t(std::max(shown, 0LL)); ++i) {
        const std::string path = recent_workflows[i];
        // A long name is shortened in its middle, so the row stays on the screen; the tooltip
        // holds the whole path.
        auto* button = new wxButton(recent_caption->GetParent(), wxID_ANY,
                                    wxString::FromUTF8(shortened_in_middle(workflow_name_of_path(path), 40)));
        button->SetToolTip(wxString::FromUTF8(path));
        button->Bind(wxEVT_BUTTON, [this, path](wxCommandEvent&) { launch_workflow(this, path, true); });
        recent_row_->Add(button, 0, wxLEFT | wxRIGHT, 2);
        recent_buttons.push_back(button);
    }
    // The row may have grown past the window, as after a rename on save.
    if (GetSizer()) fit_within_display(this);
}

// Shared by the window and the worker of its update check; the window lets go of it when it
// closes, so a late answer shows nothing.
struct SelectionFrame::UpdateCheck {
    std::mutex mutex;
    // The destructor clears this under the mutex and the worker reads it under the same lock, so
    // the worker never calls into a destroyed window.
    SelectionFrame* frame = nullptr;
    // Atomic because the GUI thread reads it through update_check_finished without taking the
    // lock.
    std::atomic<bool> finished{false};
};

SelectionFrame::~SelectionFrame() {
    // If no check was started, no worker can hold the frame pointer.
    if (!update_check_) return;
    // Taking the lock waits for a worker that is in the middle of queueing its CallAfter.
    std::lock_guard lock(update_check_->mutex);
    update_check_->frame = nullptr;
}

void SelectionFrame::check_for_updates() {
    // On a worker: a slow or silent server must not hold the window back.
    update_check_ = std::make_shared<UpdateCheck>();
    update_check_->frame = this;
    // The lambda captures the shared block and the services it needs by value, so after detach it
    // uses neither the window nor the context.
    std::thread([check = update_check_, connected = context_->services.internet_connected,
                 anchors = context_->services.update_page_anchors, current = software_info.version] {
        std::optional<std::string> latest;
        try {
            if (connected()) {
                if (const auto links = anchors()) latest = latest_newer_version(*links, current);
            }
        } catch (...) {
            // The check never stands in the user's way.
        }
        {
            std::lock_guard lock(check->mutex);
            // offer_update runs later on the GUI thread through CallAfter; the frame pointer is
            // checked under the lock, so it is live when CallAfter is called on it.
            if (latest && check->frame) check->frame->CallAfter([latest = *latest] { offer_update(latest); });
        }
        // Set after the lock is released, whether a version was found, none was found, or an
        // exception was swallowed.
        check->finished = true;
    }).detach();
}

// When no check was started, it counts as finished.
bool SelectionFrame::update_check_finished() const { return !update_check_ || update_check_->finished; }

SelectionFrame* SelectionFrame::restart() {
    // The new window is built from the same context before this one is destroyed, so services
    // carry over and settings are read again.
    auto* fresh = new SelectionFrame(context_);
    Destroy();
    return fresh;
}

void SelectionFrame::on_exit() { Close(); }

namespace {

SelectionFrame* enclosing_selection(wxWindow* window) {
    // The search starts at the window itself, so a SelectionFrame passed in finds itself.
    for (; window; window = window->GetParent()) {
        if (auto* selection = dynamic_cast<SelectionFrame*>(window)) return selection;
    }
    return nullptr;
}

}  // namespace

std::string workflow_directory_of(wxWindow* window) {
    const SelectionFrame* selection = enclosing_selection(window);
    // Outside any selection window, the directory is an empty string.
    return selection ? selection->workflow_directory : std::string();
}

const SoftwareInfo& software_info_of(wxWindow* window) {
    const SelectionFrame* selection = enclosing_selection(window);
    // Outside any selection window, the shared SoftwareInfo::instance() is used.
    return selection ? selection->software_info : SoftwareInfo::instance();
}

std::shared_ptr<AppContext> app_context_of(wxWindow* window) {
    if (SelectionFrame* selection = enclosing_selection(window)) return selection->shared_context();
    // Unlike the two lookups above, there is no fallback here, so the caller gets a
    // std::logic_error.
    throw std::logic_error("a window outside any selection window has no application context");
}

}  // namespace pemiko
