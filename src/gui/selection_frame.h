#pragma once
// The first window: create or open a workflow by name, or pick a recent one.

#include <wx/frame.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/software_info.h"
#include "gui/app_context.h"

class wxBoxSizer;
class wxButton;
class wxStaticText;

namespace pemiko {

class PlaceholderTextCtrl;

class SelectionFrame : public wxFrame {
public:
    explicit SelectionFrame(std::shared_ptr<AppContext> context);
    ~SelectionFrame() override;

    void on_ok();
    void update_recent_workflows();
    // Starts the update check on a worker; a newer version is offered once it is known.
    void check_for_updates();
    // Whether the worker of the update check is done (its offer may still be queued).
    bool update_check_finished() const;
    // A fresh selection window (settings and recent list reloaded) in place of this one.
    SelectionFrame* restart();
    void on_exit();

    // Shared with the windows this one opens and with the one a restart puts in its place.
    AppContext& context() const { return *context_; }
    const std::shared_ptr<AppContext>& shared_context() const { return context_; }

    const SoftwareInfo software_info;
    const Settings& settings() const { return context_->settings; }
    std::string workflow_directory;
    std::vector<std::string> recent_workflows;
    const std::string recent_workflows_path;
    std::string workflow_name;
    std::string workflow_path_name;

    PlaceholderTextCtrl* name_box = nullptr;
    wxStaticText* recent_caption = nullptr;
    std::vector<wxButton*> recent_buttons;
    wxButton* ok_button = nullptr;
    wxButton* exit_button = nullptr;

private:
    void build_content();

    std::shared_ptr<AppContext> context_;
    struct UpdateCheck;
    std::shared_ptr<UpdateCheck> update_check_;
    wxBoxSizer* recent_row_ = nullptr;
    wxBoxSizer* recent_block_ = nullptr;
};

// The workflow folder of the selection window that `window` is or descends from.
std::string workflow_directory_of(wxWindow* window);
// Its SoftwareInfo, or the program-wide one for a window outside any selection window.
const SoftwareInfo& software_info_of(wxWindow* window);
// Its context, kept alive for as long as the caller holds it; std::logic_error for a window
// outside any selection window.
std::shared_ptr<AppContext> app_context_of(wxWindow* window);

}  // namespace pemiko
