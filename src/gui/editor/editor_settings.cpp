/*
 * Reads the settings when an editor opens, answering the settings store's questions with dialog
 * boxes: an information notice, a Select-or-Exit choice and a folder picker. load_editor_settings
 * hands these prompts to settings_store_in for the data folder and returns what import_settings
 * reads through that store.
 */
#include "gui/editor/editor_settings.h"

#include <wx/dirdlg.h>
#include <wx/msgdlg.h>

#include "core/settings_prompts.h"

namespace pemiko {

namespace {

// The selection window has already repaired the file, so these only show when it was damaged
// while the program ran.
class EditorSettingsPrompts : public SettingsPrompts {
public:
    void show_message(const std::string& title, const std::string& text) override {
        wxMessageDialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(title),
                        wxOK | wxICON_INFORMATION)
            .ShowModal();
    }
    FolderChoice ask_folder_choice(const std::string& title, const std::string& text) override {
        wxMessageDialog dialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(title),
                               wxYES_NO | wxICON_INFORMATION);
        dialog.SetYesNoLabels("Select", "Exit");
        // Any answer but Yes counts as Exit, including closing the box.
        return dialog.ShowModal() == wxID_YES ? FolderChoice::Select : FolderChoice::Exit;
    }
    std::optional<std::string> choose_directory() override {
        wxDirDialog dialog(nullptr, "Choose default save folder");
        // Cancelling the folder picker gives no folder.
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        // The path is converted as UTF-8 so that non-ASCII folder names survive.
        return dialog.GetPath().ToStdString(wxConvUTF8);
    }
};

}  // namespace

Settings load_editor_settings(const std::string& data_directory) {
    EditorSettingsPrompts prompts;
    return import_settings(settings_store_in(data_directory, prompts));
}

}  // namespace pemiko
