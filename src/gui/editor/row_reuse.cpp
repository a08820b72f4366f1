/*
 * Decides whether a row built for one line can be refilled with another line, and does the refill.
 * row_shape names a line's layout from its kind, and row_fits_shape checks a live row against that
 * name. refill_row then writes values into the row's boxes by their order among the sizer's
 * children, so the shapes must match before it is called.
 */
#include "gui/editor/row_reuse.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

#include "core/line_language.h"
#include "core/text_util.h"
#include "core/utf8.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/growing_text_ctrl.h"
#include "gui/editor/lazy_combo_box.h"
#include "gui/editor/row_builders.h"

namespace pemiko {

namespace {

bool is_key_kind(EditorKind kind) {
    return kind == EditorKind::SpecialKey || kind == EditorKind::FunctionKey || kind == EditorKind::MediaKey;
}

// Value boxes in the order the row's sizer holds them. refill_row reaches them by index, so their
// order is part of a shape.
struct RowBoxes {
    std::vector<LazyComboBox*> lists;  // the command box left out
    std::vector<wxTextCtrl*> texts;
};

RowBoxes boxes_of(EditFrame& editor, wxBoxSizer* row) {
    RowBoxes found;
    const LazyComboBox* command = editor.view_of(row).command;
    for (wxSizerItem* item : row->GetChildren()) {
        wxWindow* window = item->GetWindow();
        // The kind list is also a LazyComboBox, so it is skipped by identity; otherwise every list
        // index below would shift by one.
        if (auto* list = dynamic_cast<LazyComboBox*>(window); list && list != command) found.lists.push_back(list);
        if (auto* text = dynamic_cast<wxTextCtrl*>(window)) found.texts.push_back(text);
    }
    return found;
}

// A box that an edit turned red (a coordinate or a wait out of range) starts black again.
void show_plain(wxTextCtrl* box, const std::string& text) {
    if (box->GetForegroundColour() != *wxBLACK) {
        box->SetForegroundColour(*wxBLACK);
        box->Refresh();
    }
    // ChangeValue, unlike SetValue, sends no text event, so refilling a box is not reported as an
    // edit.
    box->ChangeValue(wxString::FromUTF8(text));
}

void show_point(const RowBoxes& boxes, const std::string& line) {
    const Coords point = coords_of(line);
    // Point rows hold x and then y as their first two text boxes; at() throws if the row has
    // fewer.
    show_plain(boxes.texts.at(0), std::to_string(point.x));
    show_plain(boxes.texts.at(1), std::to_string(point.y));
}

}  // namespace

std::string row_shape(const EditFrame& editor, const std::string& line) {
    if (!is_valid_utf8(line)) return {};
    const EditorKind kind = editor_kind_of(line);
    // Closing and empty lines have no value boxes, so the kind name alone fixes their layout.
    if (kind == EditorKind::Closing || kind == EditorKind::Empty) return std::string(editor_kind_name(kind));
    if (!row_builder_for(kind)) return {};
    const std::string form = builder_form(kind, line);
    switch (kind) {
        case EditorKind::MouseButton: {
            const EditorLine read = editor_read(form);
            // Both lists need an entry to show; a form lacking the button or the action gets no
            // shape and its row is built afresh.
            return read.mouse_button.empty() || read.action.empty() ? std::string() : "mouse button";
        }
        case EditorKind::SpecialKey:
        case EditorKind::FunctionKey:
        case EditorKind::MediaKey:
            // Each key kind has its own list of keys.
            return editor_read(form).action.empty() ? std::string() : std::string(editor_kind_name(kind));
        case EditorKind::Hotkey:
            // The entry count is part of the shape, because refill_row fills one list per entry;
            // for example, three entries give "hotkey 3".
            return "hotkey " + std::to_string(hotkey_entries_of(editor, form).size());
        case EditorKind::Type:
        case EditorKind::Wait:
        case EditorKind::MouseMove:
        case EditorKind::DoubleClick:
        case EditorKind::TripleClick:
        case EditorKind::Comment:
            return std::string(editor_kind_name(kind));
        default:
            return {};
    }
}

bool row_fits_shape(EditFrame& editor, wxBoxSizer* row, const std::string& shape) {
    // rfind from position 0 is a prefix test. Any other non-empty shape fits without the row being
    // inspected.
    if (shape.rfind("hotkey ", 0) != 0) return !shape.empty();
    // Counts the row's lists other than the command box. For example, a row with two lists fits
    // "hotkey 2" but not "hotkey 3".
    return "hotkey " + std::to_string(boxes_of(editor, row).lists.size()) == shape;
}

void refill_row(EditFrame& editor, wxBoxSizer* row, const std::string& line, int depth) {
    RowView& view = editor.view_of(row);
    if (view.indent && view.indent->GetMinSize().x != kIndentPerLevel * std::max(0, depth))
        show_depth(view.indent, depth);
    const EditorKind kind = editor_kind_of(line);
    if (view.command) view.command->show_entry(std::string(editor_kind_name(kind)));
    if (view.error && !view.error->GetLabel().empty()) view.error->SetLabel(wxEmptyString);
    const std::string form = builder_form(kind, line);
    const RowBoxes boxes = boxes_of(editor, row);
    if (kind == EditorKind::MouseButton) {
        const EditorLine read = editor_read(form);
        boxes.lists.at(0)->show_entry(read.mouse_button);
        boxes.lists.at(1)->show_entry(read.action);
        show_point(boxes, form);
    } else if (kind == EditorKind::MouseMove || kind == EditorKind::DoubleClick || kind == EditorKind::TripleClick) {
        show_point(boxes, form);
    } else if (kind == EditorKind::Type || kind == EditorKind::Comment) {
        const std::string text = kind == EditorKind::Type ? typed_text_of(form) : comment_text_of(form);
        // Type and comment rows are built with a GrowingTextCtrl as their first text box, and the
        // cast reaches its show_text.
        static_cast<GrowingTextCtrl*>(boxes.texts.at(0))->show_text(wxString::FromUTF8(text));
    } else if (kind == EditorKind::Wait) {
        // A length of 0 lifts any typing limit before the wait text is shown.
        boxes.texts.at(0)->SetMaxLength(0);
        show_plain(boxes.texts.at(0), editor_read(form).wait_text);
    } else if (is_key_kind(kind)) {
        const EditorLine read = editor_read(form);
        boxes.lists.at(0)->show_entry(read.key_entry);
        boxes.lists.at(1)->show_entry(read.action);
    } else if (kind == EditorKind::Hotkey) {
        const std::vector<std::string> entries = hotkey_entries_of(editor, form);
        for (size_t i = 0; i < entries.size(); ++i) boxes.lists.at(i)->show_entry(entries[i]);
    }
    // One layout pass after all boxes have changed, since their contents may differ in width from
    // the line shown before.
    row->Layout();
}

}  // namespace pemiko
