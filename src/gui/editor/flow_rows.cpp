/*
 * Builds the rows for assignments and conditionals and keeps the Variables menu in step with
 * assigned variable names. A row is a bold name box, a label and a growing value box; typing in a
 * box rewrites the row's line through its RowEdit. Entries are added to the menu when the workflow
 * is rendered (register_line_variables) or when a row turns into an assignment.
 * rename_assigned_variable either moves an entry to the new name or tracks names that more than
 * one assignment uses in duplicate_variables.
 */
#include "gui/editor/flow_rows.h"

#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/line_language.h"
#include "core/line_rewrite.h"
#include "core/utf8.h"
#include "gui/char_validator.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/growing_text_ctrl.h"
#include "gui/editor/loop_row.h"
#include "gui/editor/row_builders.h"
#include "gui/editor/row_edits.h"
#include "gui/editor/variables_menu.h"
#include "gui/widget_helpers.h"

namespace pemiko {

namespace {

std::string assigned_variable_help(const std::string& name) { return "   Insert variable " + name + "."; }

// The bold, right-aligned name box of assignments and conditionals.
wxTextCtrl* add_name_box(EditFrame& editor, wxBoxSizer* row, const std::string& name, const wxString& status,
                         RowEdit edit, const wxString& widget_name = wxTextCtrlNameStr) {
    auto* box =
        new wxTextCtrl(editor.edit, wxID_ANY, wxString::FromUTF8(name), wxDefaultPosition, wxDefaultSize,
                       wxTE_RICH | wxTE_RIGHT, CharValidator("variable_name", &editor), widget_name);
    change_font(box, 9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    // The toolkit's own width for the box depends on whether the editor was on screen when the row
    // was made, so rows changed width after File › Refresh: room for about twelve characters, plus
    // the box's border and inner margins.
    box->SetMinSize(wxSize(box->GetTextExtent(wxString('n', 12)).x + 20, -1));
    // Caps typing only; the Variables menu can put in longer names.
    box->SetMaxLength(kTypedVariableNameLength);
    box->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    config_status_and_tooltip(&editor, box, status, wxEmptyString);
    // Each change of the text rewrites the row's line through `edit`.
    rewrite_on_text_change(editor, row, box, std::move(edit));
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    return box;
}

// A growing value box holding `text` (line-break marks shown as line breaks) that accepts variables.
void add_value_box(EditFrame& editor, wxBoxSizer* row, const std::string& text, const wxString& status,
                   RowEdit edit) {
    GrowingTextCtrl* box = add_growing_box(editor, row, text, 0, 1);
    // Centres the box vertically in its row, replacing the flag add_growing_box gave its item; a
    // box that is not a direct item of the row is left as it is.
    if (wxSizerItem* item = row->GetItem(box)) item->SetFlag(wxALIGN_CENTER_VERTICAL);
    config_status_and_tooltip(&editor, box, status, wxEmptyString);
    rewrite_on_text_change(editor, row, box, std::move(edit));
    // The value box can take variables from the Variables menu.
    accept_variables(editor, row, box);
}

void assign_name_edit(EditFrame& editor, wxBoxSizer*, wxWindow*, const std::string& value, std::string& line) {
    // An emptied box leaves the line and the menu as they were. For example, erasing "x" and then
    // typing "y" renames from "x" to "y", because the line still holds "x".
    if (value.empty()) return;
    // Read before the rewrite below, which replaces the name in the line.
    const std::string old_name = first_variable_name_in(line);
    line = assign_name_typed(line, value);
    rename_assigned_variable(editor, old_name, value);
}

}  // namespace

bool create_assign_var_row(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin) {
    const EditorLine read = editor_read(line);
    // False lets the caller try another kind of row when the line is not an assignment or names no
    // variable.
    if (read.kind != EditorKind::Assign || read.variable.empty()) return false;
    add_name_box(editor, row, read.variable, "Assignment variable name", assign_name_edit);
    auto* equals = row_label(editor, row, "  =  ");
    change_font(equals, 14);
    add_value_box(editor, row, read.value, "Assignment variable value", rewrite_line(assign_value_typed));
    // A row built from its line adds no entry; only a row turned into an assignment does.
    if (origin == RowOrigin::KindChange)
        add_variable_menu_item(editor, read.variable, assigned_variable_help(read.variable), VariablePlace::End);
    return true;
}

void register_line_variables(EditFrame& editor, const std::string& stored_line) {
    // A line that is not valid UTF-8 is read through a repaired copy; the stored line itself is
    // not changed.
    const std::string line = is_valid_utf8(stored_line) ? stored_line : valid_utf8(stored_line);
    const EditorLine read = editor_read(line);
    if (read.kind == EditorKind::Assign && !read.variable.empty()) {
        add_variable_menu_item(editor, read.variable, assigned_variable_help(read.variable), VariablePlace::End);
    } else if (read.kind == EditorKind::Loop) {
        register_loop_variables(editor, line);
    }
}

bool create_conditional_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    const EditorLine read = editor_read(line);
    if (read.kind != EditorKind::Conditional || read.variable.empty()) return false;
    auto* word = row_label(editor, row, "If");
    change_font(word, 11);
    row->AddSpacer(8);
    wxTextCtrl* name = add_name_box(editor, row, read.variable, "Conditional variable name",
                                    rewrite_line(conditional_name_typed), "variable_name_entry");
    // Unlike the assignment's name box, the conditional's name box also takes variables from the
    // menu.
    accept_variables(editor, row, name);
    row->AddSpacer(5);
    add_combobox(editor, row, editor.conditional_operations, read.operation, "Conditional comparator",
                 rewrite_line(conditional_operation_picked));
    row->AddSpacer(5);
    add_value_box(editor, row, read.comparison, "Conditional value",
                  rewrite_line(conditional_comparison_typed));
    return true;
}

void rename_assigned_variable(EditFrame& editor, const std::string& old_name, const std::string& new_name) {
    // Renaming to the same name leaves the menu untouched.
    if (old_name == new_name) return;
    auto& items = editor.variables_menu_items;
    // The new name already has an entry, so the old name's entry is removed and the new name is
    // counted as a duplicate. For example, renaming "x" to "y" while "y" exists removes the "x"
    // entry and adds "y" to duplicate_variables.
    if (items.count(new_name)) {
        remove_variable_menu_item(editor, "{{~" + old_name + "~}}");
        editor.duplicate_variables.push_back(new_name);
        return;
    }
    auto duplicate =
        std::find(editor.duplicate_variables.begin(), editor.duplicate_variables.end(), old_name);
    // The old name is shared or has no entry of its own, so one duplicate mark is dropped and an
    // entry is added for the new name. For example, with two rows assigning "y", renaming one to
    // "z" drops one "y" mark and adds "z"; the "y" entry stays for the other row.
    if (duplicate != editor.duplicate_variables.end() || !items.count(old_name)) {
        if (duplicate != editor.duplicate_variables.end()) editor.duplicate_variables.erase(duplicate);
        add_variable_menu_item(editor, new_name, assigned_variable_help(new_name), VariablePlace::End);
        return;
    }
    // Otherwise the existing item is relabelled in place, keeping its position in the menu, and
    // only its map key moves.
    wxMenuItem* item = items[old_name];
    items.erase(old_name);
    items[new_name] = item;
    item->SetItemLabel(wxString::FromUTF8(new_name));
    item->SetHelp(wxString::FromUTF8(assigned_variable_help(new_name)));
    item->Enable(false);
}

}  // namespace pemiko
