/*
 * Filters keystrokes in text boxes according to a flag and, for file-name boxes, checks a new
 * workflow name when the dialog is confirmed. on_char asks char_passes whether each key may reach
 * the box, and hands a refused key pressed with Ctrl to the menu shortcuts. Validate delegates to
 * validate_new_workflow_name. That function warns about every failing check and proves a name
 * usable by creating and removing a probe file.
 */
#include "gui/char_validator.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/text_util.h"
#include "core/utf8_path.h"
#include "core/workflow_file.h"
#include "gui/menu_shortcuts.h"
#include "gui/selection_frame.h"

namespace pemiko {

namespace {

// These characters are refused in file and variable names.
constexpr std::string_view kFileNameRefused = "<>:\"\\/?*|";

bool is_digit(int c) { return c >= '0' && c <= '9'; }

void warn(const wxString& message, const wxString& title) {
    wxMessageDialog dialog(nullptr, message, title, wxOK | wxICON_WARNING);
    dialog.ShowModal();
}

}  // namespace

bool char_passes(const std::string& flag, int key_code) {
    // Codes of 256 and above, backspace (8) and delete (127) pass under every flag, so editing and
    // special keys keep working.
    if (key_code >= 256 || key_code == 8 || key_code == 127) return true;
    const int c = key_code;
    if (flag == "no_alpha") return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    // Besides digits, '.' passes, so a decimal such as 1.5 can be typed.
    if (flag == "only_digit") return is_digit(c) || c == '.';
    if (flag == "only_integer") return is_digit(c);
    if (flag == "coordinate") return is_digit(c) || c == '-';
    if (flag == "file_name") return kFileNameRefused.find(char(c)) == std::string_view::npos;
    // variable_name refuses the file-name characters and also '.'.
    if (flag == "variable_name") return kFileNameRefused.find(char(c)) == std::string_view::npos && c != '.';
    // An unknown flag lets every key through.
    return true;
}

// The validator is itself an event handler placed in front of its window, so binding here makes
// the box's char events reach on_char.
CharValidator::CharValidator(std::string flag_, wxWindow* parent_) : flag(std::move(flag_)), parent(parent_) {
    Bind(wxEVT_CHAR, &CharValidator::on_char, this);
}

// The copy delegates to the main constructor so that it binds its own handler. The toolkit stores
// copies made through Clone.
CharValidator::CharValidator(const CharValidator& other) : CharValidator(other.flag, other.parent) {}

wxObject* CharValidator::Clone() const { return new CharValidator(*this); }

void CharValidator::on_char(wxKeyEvent& event) {
    // Characters beyond Latin-1 arrive with their Unicode value and are judged by it.
    int code = event.GetKeyCode();
    if (code == WXK_NONE) code = int(event.GetUnicodeKey());
    if (char_passes(flag, code)) {
        // Skip passes the character on to the box; returning without it swallows the key.
        event.Skip();
    } else if (event.ControlDown()) {
        // A refused key pressed with Ctrl goes to run_menu_shortcut instead of being dropped
        // silently.
        run_menu_shortcut(GetWindow(), event);
    }
}

bool CharValidator::Validate(wxWindow*) {
    // Only file_name boxes are checked, and only when the window is a text control; everything
    // else passes.
    if (flag != "file_name") return true;
    auto* box = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (!box) return true;
    return validate_new_workflow_name(box->GetValue(), workflow_directory_of(parent));
}

bool validate_new_workflow_name(const wxString& text, const std::string& workflow_directory) {
    namespace fs = std::filesystem;
    // The name is capitalised first, so the checks apply to the name as it will be saved.
    const std::string name = capitalised_workflow_name(text.ToStdString(wxConvUTF8));
    const fs::path proposed = workflow_path_in(path_from_utf8(workflow_directory), name);
    bool valid = true;
    // A blank name warns but does not stop, so the exists check below still runs for it.
    if (is_blank(name)) {
        warn("Enter a file name or cancel", "Invalid file name");
        valid = false;
    }
    std::error_code ec;
    // The error_code overload reports a failure without throwing, and a failure counts as "does
    // not exist".
    if (fs::exists(proposed, ec)) {
        warn("Enter a file name for a file that does not already exist", "Taken file name");
        valid = false;
    } else if (!is_blank(name)) {
        // Pasted text bypasses the keystroke filter, and a name that walks out of the workflow
        // folder or names a device must never reach the file system.
        bool creatable = is_valid_workflow_name(name);
        if (creatable) {
            // Opening the probe file for writing proves the operating system accepts the name. The
            // probe is then removed, and a failed removal also refuses the name.
            std::ofstream probe(proposed, std::ios::binary);
            creatable = probe.is_open();
            probe.close();
            if (creatable) creatable = fs::remove(proposed, ec) && !ec;
        }
        if (!creatable) {
            warn("Enter a valid file name for your operating system", "Invalid file name");
            valid = false;
        }
    }
    // One name can produce several warnings, one for each failing check.
    return valid;
}

}  // namespace pemiko
