/*
 * Builds the menu bar shared by the selection window and the editor, and handles File › Open.
 * add_item appends each item and binds its action on the frame by the item's id. Items that need
 * an editor capture a WorkflowEditor pointer that may be null, and they are disabled when it is.
 * Settings and Mouse monitor are enabled only when the application context supplies the matching
 * callback. Opening a chosen file first checks it, then launches a new editor, and destroys the
 * old editor only when the launch succeeds.
 */
#include "gui/frame_menus.h"

#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <filesystem>

#include "core/open_choice.h"
#include "core/software_info.h"
#include "core/utf8_path.h"
#include "core/web_addresses.h"
#include "core/workflow_file.h"
#include "gui/about_dialog.h"
#include "gui/deferred_status_bar.h"
#include "gui/desktop_helpers.h"
#include "gui/editor_seam.h"
#include "gui/images.h"
#include "gui/selection_frame.h"
#include "gui/window_fit.h"
#include "gui/workflow_operations.h"

namespace pemiko {

namespace {

// Only a frame named "edit_frame" is cast. Any other name gives null even if the frame is a
// WorkflowEditor, and a failed cast also gives null.
WorkflowEditor* as_editor(wxFrame* window) {
    return window->GetName() == "edit_frame" ? dynamic_cast<WorkflowEditor*>(window) : nullptr;
}

// The handler is bound on the frame and filtered by the item's id. For wxID_ANY, Append generates
// a new id, so GetId is read back from the item rather than taken from `id`.
wxMenuItem* add_item(wxMenu* menu, wxFrame* window, int id, const wxString& label, const wxString& help,
                     std::function<void()> action) {
    wxMenuItem* item = menu->Append(id, label, help);
    window->Bind(
        wxEVT_MENU, [action = std::move(action)](wxCommandEvent&) { action(); }, item->GetId());
    return item;
}

void add_help_page(wxMenu* menu, wxFrame* window, const wxString& label, const wxString& help,
                   const std::string& address) {
    // The address is captured by value, so the handler keeps its own copy after the caller's
    // string is gone.
    add_item(menu, window, wxID_ANY, label, help, [address] { open_web_page(address); });
}

// The anchor is appended as given, so each caller passes it with its leading "#".
std::string documentation_at(const char* anchor) { return std::string(web::kDocumentationUrl) + anchor; }

}  // namespace

namespace {

wxMenu* file_menu(wxFrame* window, WorkflowEditor* editor, const std::shared_ptr<AppContext>& context) {
    auto* file = new wxMenu;
    add_item(file, window, wxID_ABOUT, "About", "   Information about Pemiko",
             [window] { on_about(window); });
    // This handler and the Save, Delete and Refresh handlers dereference `editor`; all four are
    // disabled further down when `editor` is null.
    auto* new_item = add_item(file, window, wxID_NEW, "New...\tCtrl+N", "   Create new Pemiko workflow",
                              [editor] { close_window(*editor); });
    add_item(file, window, wxID_OPEN, "Open...\tCtrl+O", "   Open existing Pemiko workflow",
             [window] { on_open(window); });
    auto* save = add_item(file, window, wxID_SAVE, "Save\tCtrl+S", "   Save Pemiko workflow",
                          [editor] { save_to_file(*editor); });
    auto* remove = add_item(file, window, wxID_DELETE, "Delete", "   Delete Pemiko workflow",
                            [editor] { delete_workflow(*editor); });
    auto* refresh = add_item(file, window, wxID_REFRESH, "Refresh", "   Refresh Pemiko workflow editor",
                             [editor] { editor->full_refresh(); });
    auto* settings =
        add_item(file, window, wxID_PREFERENCES, "Settings\tCtrl+,", "   Pemiko settings", [window, context] {
            // The context is held by shared_ptr in the handler, and the callback is checked again
            // at click time as well as when the menu is built.
            if (context->open_settings) context->open_settings(window);
        });
    add_item(file, window, wxID_EXIT, "Exit", "   Exit Pemiko", [window] { on_exit(window); });
    for (wxMenuItem* item : {new_item, save, remove, refresh}) item->Enable(editor != nullptr);
    settings->Enable(bool(context->open_settings));
    return file;
}

wxMenu* tools_menu(wxFrame* window, const std::shared_ptr<AppContext>& context) {
    auto* tools = new wxMenu;
    auto* monitor = add_item(tools, window, wxID_ANY, "Mouse monitor\tCtrl+M",
                             "   Pemiko mouse monitoring tool", [window, context] {
                                 if (context->open_mouse_monitor) context->open_mouse_monitor(window);
                             });
    monitor->Enable(bool(context->open_mouse_monitor));
    return tools;
}

// The system variables; the editor enables them while a row's box can take one.
wxMenu* variables_menu(wxFrame* window, WorkflowEditor* editor) {
    auto* variables = new wxMenu;
    // The editor keeps the menu and item pointers so it can enable the variables later, while a
    // row's box can take one; both items start disabled.
    editor->variables_menu = variables;
    editor->internet_connection =
        add_item(variables, window, wxID_ANY, "internet.conn",
                 "   Insert variable that outputs if connected to the internet (True or False).",
                 [editor] { editor->insert_variable(editor->internet_connection); });
    editor->clipboard = add_item(variables, window, wxID_ANY, "clipboard.value",
                                 "   Insert variable that outputs the clipboard text content.",
                                 [editor] { editor->insert_variable(editor->clipboard); });
    editor->internet_connection->Enable(false);
    editor->clipboard->Enable(false);
    return variables;
}

wxMenu* help_menu(wxFrame* window) {
    auto* help = new wxMenu;
    add_help_page(help, window, "Getting Started", "   Pemiko getting started guide",
                  documentation_at("#quickstart"));
    add_help_page(help, window, "Command Reference", "   Pemiko command reference",
                  documentation_at("#commands"));
    add_help_page(help, window, "Recording", "   Pemiko recording tips", documentation_at("#recording"));
    add_help_page(help, window, "Execution", "   Pemiko execution tips", documentation_at("#execution"));
    add_help_page(help, window, "Submit Feedback", "   Submit feedback to Pemiko", web::kContactUrl);
    return help;
}

}  // namespace

void setup_frame(wxFrame* window, const SoftwareInfo& software_info, bool status_bar) {
    if (status_bar) window->SetStatusBar(new DeferredStatusBar(window));
    WorkflowEditor* editor = as_editor(window);
    // The context is fetched once and shared by the File and Tools menus.
    const std::shared_ptr<AppContext> context = app_context_of(window);
    auto* bar = new wxMenuBar;
    bar->Append(file_menu(window, editor, context), "File");
    bar->Append(tools_menu(window, context), "Tools");
    // Only an editor gets the Variables menu, placed between Tools and Help.
    if (editor) bar->Append(variables_menu(window, editor), "Variables");
    bar->Append(help_menu(window), "Help");
    window->SetMenuBar(bar);
    apply_icon_and_white_background(window, software_info.icon);
}

void on_about(wxFrame* window) { show_about_dialog(window); }

void on_open(wxFrame* window) {
    wxFileDialog dialog(window, "Choose a file", wxString::FromUTF8(workflow_directory_of(window)),
                        wxEmptyString, "Pemiko workflows (*.txt)|*.txt", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling the dialog returns with nothing opened.
    if (dialog.ShowModal() != wxID_OK) return;
    // The whole path: a path typed into the dialog may name another folder than the one it shows.
    const std::string path = dialog.GetPath().ToStdString(wxConvUTF8);
    open_chosen_workflow(window, path);
}

bool open_chosen_workflow(wxFrame* window, const std::string& path) {
    // A refused path only shows the warning; the current window is left as it was.
    if (const std::optional<OpenRefusal> refusal = open_refusal(path)) {
        wxMessageDialog message(window, message_text(refusal->text), wxString::FromUTF8(refusal->title),
                                wxOK | wxICON_WARNING);
        message.ShowModal();
        return false;
    }
    WorkflowEditor* old_editor = as_editor(window);
    const bool opened = launch_workflow(window, path);
    // When the launch fails, the old editor stays open with its workflow.
    if (opened && old_editor) old_editor->Destroy();
    return opened;
}

// Close sends a close event, so the window's close handlers still run and may keep it open.
void on_exit(wxFrame* window) { window->Close(); }

}  // namespace pemiko
