// The loop row: behaviour box, the widgets of each behaviour and the Variables-menu entries of list
// and table loops.
#include "gui/editor/loop_row.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include <functional>
#include <memory>

#include "core/line_language.h"
#include "core/line_rewrite.h"
#include "core/loop_grid_data.h"
#include "core/text_util.h"
#include "gui/char_validator.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/row_builders.h"
#include "gui/editor/row_edits.h"
#include "gui/editor/variables_menu.h"
#include "gui/native_look.h"
#include "gui/widget_helpers.h"

namespace pemiko {

namespace {

constexpr const char* kListBehavior = "For each element in list";
constexpr const char* kTableBehavior = "For each row in table";

// The first behaviour the line names, compared without case; "" when none.
std::string behavior_of(const EditFrame& editor, const std::string& line) {
    const std::string lower = to_lower(line);
    for (const auto& behavior : editor.loop_behaviors)
        if (contains(lower, to_lower(behavior))) return behavior;
    return {};
}

wxButton* add_row_button(EditFrame& editor, wxBoxSizer* row, const wxString& label, const wxString& status,
                         std::function<void()> on_click) {
    auto* button = new wxButton(editor.edit, wxID_ANY, label);
    config_status_and_tooltip(&editor, button, status, wxEmptyString);
    button->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    // The row may be rebuilt by what the button opens: finish the click first.
    button->Bind(wxEVT_BUTTON,
                 [&editor, on_click = std::move(on_click)](wxCommandEvent&) { editor.CallAfter(on_click); });
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL);
    return button;
}

void add_count_label(EditFrame& editor, wxBoxSizer* row, size_t count, const wxString& name) {
    auto* label = new wxStaticText(editor.edit, wxID_ANY, wxString::FromUTF8(iterations_label(count)),
                                   wxDefaultPosition, wxDefaultSize, 0, name);
    editor.view_of(row).loop_count = label;
    change_font(label, 9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL,
                wxColour(100, 100, 100));
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
}

void add_count_box(EditFrame& editor, wxBoxSizer* row, long long count) {
    auto* box = new wxTextCtrl(editor.edit, wxID_ANY, std::to_string(count), wxDefaultPosition,
                               wxSize(editor.coord_width, -1), wxTE_RICH | wxTE_CENTRE,
                               CharValidator("only_integer", &editor));
    box->SetMaxLength(4);
    box->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    config_status_and_tooltip(&editor, box, "Number of times to loop", wxEmptyString);
    rewrite_on_text_change(editor, row, box, rewrite_line([](std::string_view, std::string_view count) {
                               return multiple_times_count_typed(count);
                           }));
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
}

// Choosing the present entry again must still reset the loop. Windows reports every choice, the
// present one included. GTK reports no selection when the present entry is chosen again: while
// its list is open the box has no selection there, so every choice is a change; closed without a
// choice, it shows the present entry again.
void report_every_pick(wxComboBox* box, std::function<void(const std::string&)> on_pick) {
    auto present = std::make_shared<int>(wxNOT_FOUND);
#ifdef __WXGTK__
    box->Bind(wxEVT_COMBOBOX_DROPDOWN, [box, present](wxCommandEvent& event) {
        event.Skip();
        *present = box->GetSelection();
        box->SetSelection(wxNOT_FOUND);
    });
    // The choice, if any, is reported after the list closes: look once it has been.
    box->Bind(wxEVT_COMBOBOX_CLOSEUP, [box, present](wxCommandEvent& event) {
        event.Skip();
        box->CallAfter([box, present] {
            if (box->GetSelection() == wxNOT_FOUND) box->SetSelection(*present);
        });
    });
#endif
    box->Bind(wxEVT_COMBOBOX, [box, present, on_pick = std::move(on_pick)](wxCommandEvent&) {
        *present = box->GetSelection();
        on_pick(box->GetValue().utf8_string());
    });
}

void add_loop_variables(EditFrame& editor, const std::string& behavior, const std::string& line) {
    if (behavior == kListBehavior) {
        add_variable_menu_item(editor, "loop.list.var",
                               "   Insert loop list variable created by the most recent loop list",
                               VariablePlace::AfterBuiltIns);
    } else if (behavior == kTableBehavior) {
        update_loop_table_vars(editor, loop_table_data_from(line).columns, true);
    }
}

}  // namespace

void register_loop_variables(EditFrame& editor, const std::string& line) {
    const std::string behavior = behavior_of(editor, line);
    if (!behavior.empty()) add_loop_variables(editor, behavior, line);
}

bool create_loop_sizer(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin) {
    const std::string behavior = behavior_of(editor, line);
    if (behavior.empty()) return false;
    wxArrayString choices;
    for (const auto& entry : editor.loop_behaviors) choices.Add(wxString::FromUTF8(entry));
    auto* box = new wxComboBox(editor.edit, wxID_ANY, wxString::FromUTF8(behavior), wxDefaultPosition,
                               wxDefaultSize, choices, wxCB_READONLY, wxDefaultValidator, "loop_behavior");
    hide_text_caret(box);
    box->Bind(wxEVT_MOUSEWHEEL, &EditFrame::do_nothing);
    config_status_and_tooltip(&editor, box, "Loop behavior", wxEmptyString);
    editor.view_of(row).loop_behavior = box;
    report_every_pick(box, [&editor, row](const std::string& picked) {
        // The widgets after the box, this handler's caller included, are rebuilt: after the event.
        editor.CallAfter([&editor, row, picked] { loop_details(editor, row, picked, LoopDetailsFor::BehaviourPick, {}); });
    });
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    loop_details(editor, row, behavior,
                 origin == RowOrigin::KindChange ? LoopDetailsFor::KindChange : LoopDetailsFor::Line, line);
    return true;
}

void loop_details(EditFrame& editor, wxBoxSizer* row, const std::string& behavior, LoopDetailsFor reason,
                  const std::string& line_being_built) {
    wxWindowUpdateLocker freeze(&editor);
    const bool modification = reason == LoopDetailsFor::BehaviourPick;
    const long position = editor.position_of(row);
    const bool existing = position >= 0;
    // A pick that arrives after its row scrolled away and went has nothing left to change.
    if (modification && !existing) return;
    if (modification && existing) release_loop_row_variables(editor, editor.document.line(position));
    // Every widget after the behaviour box goes, the delete part included.
    destroy_row_items_after(row, editor.view_of(row).loop_behavior, 0);
    editor.view_of(row).loop_count = nullptr;

    // A row already in the editor starts over with the behaviour's default data.
    std::string line = line_being_built;
    if (existing) {
        line = loop_line_for_behavior(behavior);
        editor.follow(editor.document.set_line(position, line));
    }
    if (behavior == "Multiple times") {
        add_count_box(editor, row, existing ? 1 : loop_count_in(line));
    } else if (behavior == kListBehavior) {
        add_row_button(editor, row, "List", "Loop list editor",
                       [&editor, row] { open_loop_list_grid(editor, row); });
        row->AddSpacer(10);
        add_count_label(editor, row, list_iteration_count(line), "loop_list_length");
    } else if (behavior == kTableBehavior) {
        add_row_button(editor, row, "Table", "Loop table editor",
                       [&editor, row] { open_loop_table_grid(editor, row); });
        row->AddSpacer(10);
        add_count_label(editor, row, table_iteration_count(line), "loop_table_length");
    }
    if (reason != LoopDetailsFor::Line) add_loop_variables(editor, behavior, line);
    row->AddStretchSpacer();
    add_row_button(editor, row, "Add Commands", "Include commands to be looped",
                   [&editor, row] { open_add_loop_commands_dialog(editor, row); });
    row->AddSpacer(10);
    if (modification) {
        editor.create_delete_x_btn(row, RowWidth::Stretches);
        row->Layout();
        editor.lay_out_rows();
    }
}

void update_loop_table_vars(EditFrame& editor, const std::vector<std::string>& header, bool new_loop) {
    for (const auto& name : header) {
        if (name.empty()) continue;
        add_variable_menu_item(editor, "loop.table." + name,
                               "   Insert loop table variable created by the most recent loop table",
                               VariablePlace::EndPlain, new_loop);
    }
}

void release_loop_row_variables(EditFrame& editor, const std::string& line) {
    const EditorLine read = editor_read(line);
    if (read.loop_behavior == kListBehavior) {
        remove_variable_menu_item(editor, "{{~loop.list.var~}}");
    } else if (read.loop_behavior == kTableBehavior) {
        for (const auto& column : read.table.columns)
            if (!column.empty()) remove_variable_menu_item(editor, "{{~loop.table." + column + "~}}");
    }
}

}  // namespace pemiko
