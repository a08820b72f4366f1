/*
 * Builds the widgets of each kind of command row into a row sizer inside the editor's scrolled
 * panel. Each create_*_row reads the line and adds labels, comboboxes or text boxes to `row`.
 * Every editable widget is tied to command_parameter_change with a RowEdit, so each pick or
 * keystroke rewrites the row's line. A builder returns false, before adding anything, when the
 * line lacks what its row needs. Comboboxes are LazyComboBox, and the point and wait rows end with
 * an error label recorded in the row's view.
 */
#include "gui/editor/row_builders.h"

#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/command_kinds.h"
#include "core/line_rewrite.h"
#include "core/software_info.h"
#include "core/text_util.h"
#include "gui/char_validator.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/growing_text_ctrl.h"
#include "gui/editor/lazy_combo_box.h"
#include "gui/editor/row_edits.h"
#include "gui/editor/variables_menu.h"
#include "gui/widget_helpers.h"

namespace pemiko {

// A read-only combobox whose selection rewrites the line; the wheel never changes it.
wxComboBox* add_combobox(EditFrame& editor, wxBoxSizer* row, const std::vector<std::string>& entries,
                         const std::string& value, const wxString& status, RowEdit edit) {
    // LazyComboBox keeps `entries` by reference, so they must outlive the box. The callers here
    // pass tables from editor.software_info.
    auto* box = new LazyComboBox(editor.edit, entries, value);
    config_status_and_tooltip(&editor, box, status, wxEmptyString);
    box->Bind(wxEVT_MOUSEWHEEL, &EditFrame::do_nothing);
    box->Bind(wxEVT_COMBOBOX, [&editor, row, box, edit = std::move(edit)](wxCommandEvent& event) {
        // The value is read as UTF-8, so non-ASCII entries reach the line unchanged. Skip lets
        // other handlers of the same event run afterwards.
        command_parameter_change(editor, row, box, box->GetValue().ToStdString(wxConvUTF8), edit);
        event.Skip();
    });
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    return box;
}

void rewrite_on_text_change(EditFrame& editor, wxBoxSizer* row, wxTextCtrl* box, RowEdit edit) {
    // wxEVT_TEXT also fires when code calls SetValue. That is why tidying a coordinate box on
    // focus loss rewrites the line as well.
    box->Bind(wxEVT_TEXT, [&editor, row, box, edit = std::move(edit)](wxCommandEvent& event) {
        command_parameter_change(editor, row, box, box->GetValue().ToStdString(wxConvUTF8), edit);
        event.Skip();
    });
}

namespace {

wxStaticText* add_error_label(EditFrame& editor, wxBoxSizer* row) {
    // The label starts empty. Other code finds it later through view_of(row).error or by the name
    // "error_display".
    auto* label = non_flickering_static_text(editor.edit, wxEmptyString);
    label->SetName("error_display");
    label->SetForegroundColour(*wxRED);
    editor.view_of(row).error = label;
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    return label;
}

}  // namespace

GrowingTextCtrl* add_growing_box(EditFrame& editor, wxBoxSizer* row, const std::string& text, long style,
                                 int proportion) {
    auto* box = new GrowingTextCtrl(editor.edit, wxString::FromUTF8(text), style,
                                    [&editor] { editor.lay_out_rows(); });
    // The proportion sets the share of spare row width: 1 for typed text and 2 for comments.
    row->Add(box, proportion, wxEXPAND);
    return box;
}

namespace {

wxTextCtrl* add_coordinate_box(EditFrame& editor, wxBoxSizer* row, long long value,
                               const CoordinateRange& range, const wxString& status,
                               RowEdit edit) {
    auto* box = new wxTextCtrl(editor.edit, wxID_ANY, std::to_string(value), wxDefaultPosition,
                               wxSize(editor.coord_width, -1), wxTE_RICH | wxTE_CENTRE,
                               CharValidator("coordinate", &editor));
    // The length limit is the character count of the longer bound, minus sign included. For
    // example, low -1920 and high 3839 give 5.
    box->SetMaxLength(std::max(std::to_string(range.low).size(), std::to_string(range.high).size()));
    box->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    config_status_and_tooltip(&editor, box, status, wxEmptyString);
    rewrite_on_text_change(editor, row, box, std::move(edit));
    box->Bind(wxEVT_KILL_FOCUS, [box](wxFocusEvent& event) {
        const wxString tidy =
            wxString::FromUTF8(coordinate_box_text_on_leave(box->GetValue().ToStdString(wxConvUTF8)));
        // The value is only set when the tidy text differs, which avoids a needless text event and
        // line rewrite.
        if (tidy != box->GetValue()) box->SetValue(tidy);
        event.Skip();
    });
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    return box;
}

bool add_point_row(EditFrame& editor, const std::string& words, const std::string& line, wxBoxSizer* row) {
    // This always returns true, so the mouse, move and multi-click rows count as built once their
    // point widgets exist.
    row_label(editor, row, words);
    create_point_input(editor, line, row);
    return true;
}

}  // namespace

std::string builder_form(EditorKind kind, const std::string& line) {
    const CommandKindInfo* info = command_kind_info(kind);
    // Kinds without info, and kinds whose form is not AsWritten, get the lowered line. For
    // example, "Click" becomes "click".
    return info && info->row_line_form == RowLineForm::AsWritten ? line : to_lower(line);
}

wxWindow* row_label(EditFrame& editor, wxBoxSizer* row, const std::string& text) {
    auto* label = non_flickering_static_text(editor.edit, wxString::FromUTF8(text));
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    return label;
}

bool create_mouse_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    const EditorLine read = editor_read(line);
    // Without both a button and an action, no widgets are added and the row is reported as not
    // built.
    if (read.mouse_button.empty() || read.action.empty()) return false;
    add_combobox(editor, row, editor.software_info.mouse_buttons, read.mouse_button, "Mouse button",
                 rewrite_line(mouse_choice_picked));
    row->AddSpacer(10);
    add_combobox(editor, row, editor.software_info.mouse_actions, read.action, "Mouse action",
                 rewrite_line(mouse_choice_picked));
    row->AddSpacer(10);
    return add_point_row(editor, "at pt. (  ", line, row);
}

void create_point_input(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    const Coords point = coords_of(line);
    add_coordinate_box(editor, row, point.x, editor.x_range,
                       "Mouse coordinate in the horizontal, x direction", row_edits::x_coordinate);
    row_label(editor, row, " , ");
    add_coordinate_box(editor, row, point.y, editor.y_range, "Mouse coordinate in the vertical, y direction",
                       row_edits::y_coordinate);
    row_label(editor, row, "  )");
    row->AddSpacer(25);
    // The error label sits 25 px after the closing parenthesis.
    add_error_label(editor, row);
}

std::string typed_text_of(const std::string& line) {
    // Every "type:" or "Type:" is removed, wherever it appears. Other casings such as "TYPE:" stay
    // in the text.
    return with_line_breaks(replace_all(replace_all(line, "type:", ""), "Type:", ""));
}

// Every "#" is removed, not just the first, before trimming. For example, "# step #2 " becomes
// "step 2".
std::string comment_text_of(const std::string& line) { return with_line_breaks(trim(replace_all(line, "#", ""))); }

std::vector<std::string> hotkey_entries_of(const EditFrame& editor, const std::string& line) {
    // Missing names are padded with empty entries up to num_hotkeys, so each slot gets a box.
    // Names beyond that count are kept.
    std::vector<std::string> entries = editor_read(line).hotkey_names;
    while (entries.size() < static_cast<size_t>(editor.num_hotkeys)) entries.emplace_back();
    // Each as the key table writes it; an unknown name shows as no entry.
    const auto& keys = editor.software_info.all_keys;
    for (std::string& entry : entries) {
        const std::string lower = to_lower(entry);
        // Names are matched against the key table ignoring case, so a match is replaced by the
        // table's own spelling.
        const auto known = std::find_if(keys.begin(), keys.end(),
                                        [&lower](const std::string& key) { return to_lower(key) == lower; });
        entry = known == keys.end() ? std::string() : *known;
    }
    return entries;
}

bool create_type_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    auto* box = add_growing_box(editor, row, typed_text_of(line), 0, 1);
    config_status_and_tooltip(&editor, box, "Text to type", wxEmptyString);
    rewrite_on_text_change(editor, row, box, row_edits::type_text);
    accept_variables(editor, row, box);
    return true;
}

bool create_wait_row(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin) {
    // A row that has just changed kind starts at "0" instead of reading the old line.
    const std::string value = origin == RowOrigin::KindChange ? "0" : editor_read(line).wait_text;
    auto* box = new wxTextCtrl(editor.edit, wxID_ANY, wxString::FromUTF8(value), wxDefaultPosition,
                               wxDefaultSize, wxTE_RICH, CharValidator("only_digit", &editor));
    box->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    config_status_and_tooltip(&editor, box, "Time to wait (seconds)", wxEmptyString);
    rewrite_on_text_change(editor, row, box, row_edits::wait);
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(30);
    add_error_label(editor, row);
    return true;
}

bool create_key_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    const EditorLine read = editor_read(line);
    const SoftwareInfo& info = editor.software_info;
    // The key table is chosen by kind. Any other kind returns false before a widget is added.
    const std::vector<std::string>* table = nullptr;
    switch (read.kind) {
        case EditorKind::SpecialKey:
            table = &info.special_keys;
            break;
        case EditorKind::FunctionKey:
            table = &info.function_keys;
            break;
        case EditorKind::MediaKey:
            table = &info.media_keys;
            break;
        default:
            return false;
    }
    // A key row without an action adds nothing and reports failure.
    if (read.action.empty()) return false;
    add_combobox(editor, row, *table, read.key_entry, "Key", rewrite_line(key_picked));
    row->AddSpacer(10);
    add_combobox(editor, row, info.key_actions, read.action, "Key action", rewrite_line(key_action_picked));
    return true;
}

bool create_hotkey_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    const std::vector<std::string> entries = hotkey_entries_of(editor, line);
    for (size_t i = 0; i < entries.size(); ++i) {
        // One box is made per entry, with a " + " label between neighbours. Every box offers the
        // whole key table.
        if (i > 0) row_label(editor, row, "  +  ");
        add_combobox(editor, row, editor.software_info.all_keys, entries[i], "Hotkey", row_edits::hotkey);
    }
    return true;
}

bool create_mousemove_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    return add_point_row(editor, "to pt. (  ", line, row);
}

bool create_multi_click_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    return add_point_row(editor, "at pt. (  ", line, row);
}

bool create_comment_row(EditFrame& editor, const std::string& line, wxBoxSizer* row) {
    // The leading stretch spacer pushes the "#" and the box to the right edge, where wxTE_RIGHT
    // also aligns the text.
    row->AddStretchSpacer();
    auto* hash = non_flickering_static_text(editor.edit, "#");
    change_font(hash, 12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(100, 100, 100));
    row->Add(hash, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    auto* box = add_growing_box(editor, row, comment_text_of(line), wxTE_RIGHT, 2);
    change_font(box, 10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL,
                wxColour(100, 100, 100));
    config_status_and_tooltip(&editor, box, "Comment", wxEmptyString);
    rewrite_on_text_change(editor, row, box, row_edits::comment);
    return true;
}

}  // namespace pemiko
