/*
 * Builds the record-options widgets and loads them from saved settings. They are a framed group of
 * three pause radio buttons with a seconds box, plus an Overwrite/Append radio box, laid side by
 * side in one horizontal row that the caller adds. The labels matter, because
 * set_record_options_from picks the pause button and the method by matching label text against the
 * settings strings.
 */
#include "gui/record_options.h"

#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/settings.h"
#include "core/text_util.h"

namespace pemiko {

RecordOptions create_record_options(wxWindow* panel) {
    RecordOptions options;

    auto* pauses = new wxStaticBoxSizer(wxVERTICAL, panel, "Record pause between actions");
    wxWindow* box = pauses->GetStaticBox();
    // wxRB_GROUP on the first button starts a group that the next two join, so only one pause
    // choice can be on at a time.
    options.no_pauses =
        new wxRadioButton(box, wxID_ANY, "No pauses", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    options.all_pauses = new wxRadioButton(box, wxID_ANY, "All pauses over 0.5");
    options.pauses_over = new wxRadioButton(box, wxID_ANY, "Pauses over");
    options.some_sleep_thresh = new wxTextCtrl(box, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, -1),
                                               wxTE_CENTRE, wxDefaultValidator, "some_sleep_thresh");
    pauses->Add(options.no_pauses, 0, wxALL, 4);
    pauses->Add(options.all_pauses, 0, wxALL, 4);
    auto* over = new wxBoxSizer(wxHORIZONTAL);
    over->AddSpacer(4);
    over->Add(options.pauses_over, 0, wxALIGN_CENTER_VERTICAL);
    over->Add(options.some_sleep_thresh, 0, wxALIGN_CENTER_VERTICAL);
    over->Add(new wxStaticText(box, wxID_ANY, "  sec   "), 0, wxALIGN_CENTER_VERTICAL);
    pauses->Add(over, 0, wxALL, 4);

    const wxString methods[] = {"Overwrite", "Append"};
    options.record_method =
        new wxRadioBox(panel, wxID_ANY, "Method", wxDefaultPosition, wxDefaultSize, 2, methods, 1,
                       wxRA_SPECIFY_COLS, wxDefaultValidator, "Record method");
    options.record_method->SetItemToolTip(0, "Erase existing data");
    options.record_method->SetItemToolTip(1, "Add to end of existing data");

    options.row = new wxBoxSizer(wxHORIZONTAL);
    options.row->Add(pauses, 0, wxALL, 5);
    options.row->AddSpacer(5);
    options.row->Add(options.record_method, 0, wxALL, 5);
    return options;
}

void set_record_options_from(const RecordOptions& options, const Settings& settings) {
    const wxString pause = wxString::FromUTF8(settings.record_pause);
    for (wxRadioButton* button : {options.no_pauses, options.all_pauses, options.pauses_over}) {
        // A saved pause that matches no label leaves the buttons as they were.
        if (button->GetLabel() == pause) button->SetValue(true);
    }
    // ChangeValue writes the threshold without raising a text event.
    options.some_sleep_thresh->ChangeValue(
        wxString::FromUTF8(shortest_decimal(settings.record_pause_over_duration)));
    // SetStringSelection needs an exact label, "Overwrite" or "Append"; an unknown method leaves
    // the selection unchanged.
    options.record_method->SetStringSelection(wxString::FromUTF8(settings.record_method));
}

}  // namespace pemiko
