/*
 * Keeps the Variables menu in step with the workflow's variables. Each name has one item, kept in
 * variables_menu_items, and a repeated name is only counted in duplicate_variables. A removal uses
 * up a counted repeat before the item goes. Items are enabled only while a box accepting variables
 * has the focus, and only for names in scope at that box's row.
 */
#include "gui/editor/variables_menu.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/line_language.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/flow_rows.h"

namespace pemiko {

namespace {

// Removes a separator left dangling by a removal: one at the end, and one at position 3. For
// example, with a separator, an item and a separator at positions 2 to 4, removing the item leaves
// separators at 2 and 3, and the one at 3 is destroyed.
void tidy_separators(wxMenu* menu) {
    if (menu->GetMenuItemCount() > 0) {
        wxMenuItem* last = menu->FindItemByPosition(menu->GetMenuItemCount() - 1);
        if (last->IsSeparator()) menu->Destroy(last);
    }
    if (menu->GetMenuItemCount() > 3) {
        wxMenuItem* fourth = menu->FindItemByPosition(3);
        if (fourth->IsSeparator()) menu->Destroy(fourth);
    }
}

void enable_item(EditFrame& editor, const std::string& name) {
    const auto it = editor.variables_menu_items.find(name);
    if (it != editor.variables_menu_items.end()) it->second->Enable(true);
}

}  // namespace

void add_variable_menu_item(EditFrame& editor, const std::string& name, const std::string& help_text,
                            VariablePlace place, bool count_duplicate) {
    // A name already in the menu keeps its one item. The repeat is recorded so that a later
    // removal takes the repeat first.
    if (editor.variables_menu_items.count(name)) {
        if (count_duplicate) editor.duplicate_variables.push_back(name);
        return;
    }
    wxMenu* menu = editor.variables_menu;
    if (!menu) return;
    wxMenuItem* item = nullptr;
    const wxString label = wxString::FromUTF8(name);
    const wxString help = wxString::FromUTF8(help_text);
    if (place == VariablePlace::AfterBuiltIns) {
        menu->InsertSeparator(2);
        item = menu->Insert(3, wxID_ANY, label, help);
    } else {
        if (place == VariablePlace::End && menu->GetMenuItemCount() > 0) {
            wxMenuItem* last = menu->FindItemByPosition(menu->GetMenuItemCount() - 1);
            // When the last label holds a full stop, an End item is set apart from it by a new
            // separator.
            if (last->GetItemLabelText().Contains(".")) menu->AppendSeparator();
        }
        item = menu->Append(wxID_ANY, label, help);
    }
    // New items start disabled; only focus in a box that accepts variables enables them.
    item->Enable(false);
    editor.Bind(
        wxEVT_MENU,
        [&editor, item](wxCommandEvent& event) {
            editor.insert_variable(item);
            event.Skip();
        },
        item->GetId());
    editor.variables_menu_items[name] = item;
}

void remove_variable_menu_item(EditFrame& editor, const std::string& text) {
    const std::vector<std::string> names = variable_names_in(text);
    if (names.empty()) return;
    const std::string& name = names.front();
    auto duplicate = std::find(editor.duplicate_variables.begin(), editor.duplicate_variables.end(), name);
    // A counted repeat is used up first, so the item stays while another line still defines the
    // name.
    if (duplicate != editor.duplicate_variables.end()) {
        editor.duplicate_variables.erase(duplicate);
    } else if (auto it = editor.variables_menu_items.find(name); it != editor.variables_menu_items.end()) {
        editor.variables_menu->Destroy(it->second);
        editor.variables_menu_items.erase(it);
    }
    if (editor.variables_menu) tidy_separators(editor.variables_menu);
}

void enable_variable_insertion(EditFrame& editor, bool on, wxBoxSizer* row, wxTextCtrl* box) {
    // Losing the focus disables every non-separator item, not only those in scope. The target is
    // cleared only if it is still this box, so another box's claim is left alone.
    if (!on) {
        if (editor.variable_insertion_window == box) editor.variable_insertion_window = nullptr;
        if (editor.variables_menu) {
            for (wxMenuItem* item : editor.variables_menu->GetMenuItems()) {
                if (!item->IsSeparator()) item->Enable(false);
            }
        }
        return;
    }
    editor.variable_insertion_window = box;
    if (editor.internet_connection) editor.internet_connection->Enable(true);
    if (editor.clipboard) editor.clipboard->Enable(true);
    // Only names the document reports in scope at this row's position are enabled.
    for (const std::string& name : editor.document.variables_in_scope(editor.position_of(row)))
        enable_item(editor, name);
}

void accept_variables(EditFrame& editor, wxBoxSizer* row, wxTextCtrl* box) {
    // Both handlers call Skip so the text control still gets its normal focus handling.
    box->Bind(wxEVT_SET_FOCUS, [&editor, row, box](wxFocusEvent& event) {
        enable_variable_insertion(editor, true, row, box);
        event.Skip();
    });
    box->Bind(wxEVT_KILL_FOCUS, [&editor, row, box](wxFocusEvent& event) {
        enable_variable_insertion(editor, false, row, box);
        event.Skip();
    });
}

void EditFrame::insert_variable(wxMenuItem* item) {
    if (!variable_insertion_window || !item) return;
    const wxString label = item->GetItemLabelText();
    // The box named variable_name_entry takes the bare name as its whole value. Any other box gets
    // the name wrapped in {{~ and ~}}, inserted at the caret by WriteText.
    if (variable_insertion_window->GetName() == "variable_name_entry") {
        // The typing limit would refuse a longer name whole and leave the box empty.
        variable_insertion_window->SetMaxLength(
            static_cast<unsigned long>(std::max<std::size_t>(kTypedVariableNameLength, label.length())));
        variable_insertion_window->SetValue(label);
    } else {
        variable_insertion_window->WriteText("{{~" + label + "~}}");
    }
}

}  // namespace pemiko
