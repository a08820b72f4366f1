#include "gui/pemiko_app.h"

#include <wx/image.h>
#include <wx/msgdlg.h>

#include "core/configuration_id.h"
#include "core/data_folder_check.h"
#include "gui/editor/editor_installation.h"
#include "platform/api/backend.h"
#include "gui/exception_handler.h"
#include "gui/selection_frame.h"
#include "gui/system_support.h"

namespace pemiko {

bool PemikoApp::OnInit() {
    wxInitAllImageHandlers();
    install_editor(*context_);
    // The displays and the adapter's address from the platform, so saved headers carry the real ID.
    context_->system_parameters = [system_info = context_->backends.system_info] {
        return get_system_parameters(*system_info());
    };
    if (const std::string problem = system_support_problem(); !problem.empty()) {
        wxMessageDialog dialog(nullptr, wxString::FromUTF8(problem), kIncompatibleSystemTitle,
                               wxOK | wxICON_WARNING);
        dialog.ShowModal();
        return false;
    }
    if (const std::string problem = data_folder_problem(context_->services.data_folders().resources); !problem.empty()) {
        wxMessageDialog dialog(nullptr, wxString::FromUTF8(problem), kDataFolderProblemTitle, wxOK | wxICON_ERROR);
        dialog.ShowModal();
        return false;
    }
    try {
        // A run killed before it could let go leaves keys or buttons down for the whole desktop.
        release_synthetic_input();
    } catch (const std::exception&) {
        // Without a usable display there is nothing to release.
    }
    new SelectionFrame(context_);
    return true;
}

bool PemikoApp::OnExceptionInMainLoop() {
    handle_current_exception();
    return true;
}

void PemikoApp::OnUnhandledException() { handle_current_exception(); }

void PemikoApp::OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                                const wxChar* msg) {
    const wxString message = wxString(msg).empty() ? wxString(cond) : wxString(msg) + " (" + cond + ")";
    exception_handler("Assertion failure", message.ToStdString(wxConvUTF8),
                      "  at " + wxString(func).ToStdString(wxConvUTF8) + " (" +
                          wxString(file).ToStdString(wxConvUTF8) + ":" + std::to_string(line) + ")\n");
}

}  // namespace pemiko
