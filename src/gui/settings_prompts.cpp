/*
 * Shows the settings store's messages and questions as parentless message boxes, and loads the
 * settings through a store on the data folder, ending the process when a store action asks the
 * program to exit.
 */
#include "gui/settings_prompts.h"

#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>

#include "core/utf8_path.h"
#include "gui/desktop_helpers.h"

namespace pemiko {

void GuiSettingsPrompts::show_message(const std::string& title, const std::string& text) {
    wxMessageDialog dialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(title),
                           wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}

FolderChoice GuiSettingsPrompts::ask_folder_choice(const std::string& title, const std::string& text) {
    wxMessageDialog dialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(title),
                           wxYES_NO | wxICON_INFORMATION);
    dialog.SetYesNoLabels(wxString::FromUTF8(std::string(kChooseFolderSelectLabel)),
                          wxString::FromUTF8(std::string(kChooseFolderExitLabel)));
    // Any result other than the Select button counts as Exit.
    return dialog.ShowModal() == wxID_YES ? FolderChoice::Select : FolderChoice::Exit;
}

std::optional<std::string> GuiSettingsPrompts::choose_directory() { return ask_for_directory(nullptr); }

Settings load_settings(const std::string& data_directory) {
    GuiSettingsPrompts prompts;
    return or_end_program([&] { return import_settings(settings_store_in(data_directory, prompts)); });
}

// std::_Exit skips atexit handlers and static destructors, so the standard streams are flushed
// first to keep buffered output.
void end_program_now(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

}  // namespace pemiko
