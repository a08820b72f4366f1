#include "gui/settings_prompts.h"

#include <cstdio>
#include <cstdlib>

#include <wx/msgdlg.h>

#include "gui/desktop_helpers.h"

namespace pemiko {

void GuiSettingsPrompts::settings_file_rebuilt(bool corrupt) {
    const char* title = corrupt ? "Corrupt settings.json file" : "Missing settings.json file";
    const char* text = corrupt ? "The 'settings.json' file could not be decoded and has been reconstructed."
                               : "The 'settings.json' file could not be located and has been reconstructed.";
    wxMessageDialog dialog(nullptr, text, title, wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}

bool GuiSettingsPrompts::ask_to_choose_folder() {
    wxMessageDialog dialog(nullptr, "Please select the default directory where Workflow files should be saved.",
                           "Choose default save location", wxYES_NO | wxICON_INFORMATION);
    dialog.SetYesNoLabels("Select", "Exit");
    return dialog.ShowModal() == wxID_YES;
}

std::optional<std::string> GuiSettingsPrompts::choose_folder() { return ask_for_directory(nullptr); }

void GuiSettingsPrompts::end_program() { end_program_now(); }

void end_program_now(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

}  // namespace pemiko
