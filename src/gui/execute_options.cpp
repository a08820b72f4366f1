/*
 * Builds the three execute-option rows (a check box, a text box and a "sec" label each) and fills
 * them from settings. Every widget is named after its settings key, so set_execute_options_from
 * finds them by name under any ancestor window instead of holding pointers. The rows must be
 * created first; otherwise the name lookups find nothing and no widget is set.
 */
#include "gui/execute_options.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string_view>

#include "core/settings.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

// The keys name the widgets, so that the settings window finds them, and read the values.
struct OptionRow {
    const char* label;
    std::string_view checked_key;
    std::string_view value_key;
};

// The order fixes the mapping: index 0 is the pause, 1 the mouse duration and 2 the typing
// interval. create_execute_options copies boxes[i] and inputs[i] into the struct fields by these
// indexes, so reordering rows here moves widgets into the wrong fields.
constexpr OptionRow kRows[] = {
    {" Pause between commands: ", setting_keys::kExecutePauseBetweenCommandsChecked,
     setting_keys::kExecutePauseBetweenCommands},
    {" Mouse command duration: ", setting_keys::kExecuteMouseCommandDurationChecked,
     setting_keys::kExecuteMouseCommandDuration},
    {" Interval between text character outputs: ", setting_keys::kIntervalBetweenTextCharacterOutputsChecked,
     setting_keys::kIntervalBetweenTextCharacterOutputs},
};

wxString name_of(std::string_view key) { return wxString::FromUTF8(std::string(key)); }

}  // namespace

ExecuteOptions create_execute_options(wxWindow* panel) {
    ExecuteOptions options;
    options.sizer = new wxBoxSizer(wxVERTICAL);
    options.sizer->AddSpacer(10);
    wxCheckBox* boxes[3] = {};
    wxTextCtrl* inputs[3] = {};
    // The bound 3 matches the three entries of kRows.
    for (int i = 0; i < 3; ++i) {
        const OptionRow& row = kRows[i];
        // Rows after the first are 20 pixels apart; the first has only the 10-pixel spacer above
        // it.
        if (i > 0) options.sizer->AddSpacer(20);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        boxes[i] = new wxCheckBox(panel, wxID_ANY, row.label, wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, name_of(row.checked_key));
        inputs[i] = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, -1),
                                   wxTE_CENTRE, wxDefaultValidator, name_of(row.value_key));
        line->Add(boxes[i], 0, wxALIGN_CENTER_VERTICAL);
        line->Add(inputs[i], 0, wxALIGN_CENTER_VERTICAL);
        line->Add(new wxStaticText(panel, wxID_ANY, "  sec"), 0, wxALIGN_CENTER_VERTICAL);
        options.sizer->Add(line, 0, wxLEFT | wxRIGHT, 10);
    }
    options.checkbox_pause = boxes[0];
    options.execute_pause_input = inputs[0];
    options.checkbox_mouse_dur = boxes[1];
    options.execute_mouse_dur_input = inputs[1];
    options.checkbox_type_interval = boxes[2];
    options.execute_type_interval_input = inputs[2];
    return options;
}

void set_execute_options_from(wxWindow* window, const Settings& settings) {
    for (const OptionRow& row : kRows) {
        // A widget missing under that name, or of another type, is skipped without notice.
        if (auto* box = dynamic_cast<wxCheckBox*>(window->FindWindow(name_of(row.checked_key)))) {
            box->SetValue(settings.boolean(row.checked_key));
        }
        if (auto* input = dynamic_cast<wxTextCtrl*>(window->FindWindow(name_of(row.value_key)))) {
            // ChangeValue, unlike SetValue, sends no text-changed event, so filling the box looks
            // to handlers like no edit.
            input->ChangeValue(wxString::FromUTF8(shortest_decimal(settings.real(row.value_key))));
        }
    }
}

}  // namespace pemiko
