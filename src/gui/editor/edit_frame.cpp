#include "gui/editor/edit_frame.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/progdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/editor_blocks.h"
#include "core/line_rewrite.h"
#include "core/workflow_file.h"
#include "gui/editor/editor_settings.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/row_builders.h"
#include "gui/editor/row_moves.h"
#include "gui/editor/variables_menu.h"
#include "gui/frame_menus.h"
#include "gui/selection_frame.h"
#include "gui/widget_helpers.h"
#include "gui/workflow_operations.h"

namespace pemiko {

namespace {

SystemParameters parameters_from_toolkit() {
    std::vector<DisplayRect> displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect r = wxDisplay(i).GetGeometry();
        displays.push_back({r.x, r.y, r.width, r.height});
    }
    return system_parameters_from(displays, 0);
}

int decimal_width(long long value) { return static_cast<int>(std::to_string(value).size()); }

wxString editor_title(const std::string& name) { return wxString::FromUTF8("Pemiko: Edit - " + name); }

}  // namespace

std::function<SystemParameters()>& editor_system_parameters() {
    static std::function<SystemParameters()> source = parameters_from_toolkit;
    return source;
}

void register_edit_frame() {
    register_single_command_rows();
    register_flow_rows();
    set_editor_factory([](SelectionFrame& selection, std::vector<std::string> lines) -> WorkflowEditor* {
        return new EditFrame(selection, std::move(lines));
    });
}

EditFrame::EditFrame(SelectionFrame& parent, std::vector<std::string> file_lines, bool show,
                     std::optional<std::vector<std::string>> snapshot)
    : WorkflowEditor(parent, editor_title(parent.workflow_name)),
      conditional_operations(pemiko::conditional_operations()),
      loop_behaviors(pemiko::loop_behaviors()) {
    setup_frame(this, software_info, true);

    settings = load_editor_settings(software_info.data_directory);
    num_hotkeys = static_cast<int>(settings.number_of_hotkeys);
    const SystemParameters system = editor_system_parameters()();
    x_range = system.x_range;
    y_range = system.y_range;
    configuration_id = system.configuration_id;
    coord_width = 15 * std::max({decimal_width(x_range.low), decimal_width(x_range.high),
                                 decimal_width(y_range.low), decimal_width(y_range.high)});

    WorkflowContent content = split_header(std::move(file_lines));
    if (content.had_header && content.hardware_id)
        workflow_hardware_id = static_cast<long>(*content.hardware_id);
    // The snapshot, if any, stands for the saved state; otherwise the lines as read, so that a
    // workflow that opening has to normalise counts as changed.
    document = WorkflowDocument(std::move(content.lines), parent.workflow_name, std::move(snapshot));

    images = make_editor_button_images(software_info.resource_directory);
    build_layout();
    create_edit_panel(true);
    GetSizer()->SetSizeHints(this);
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (close_window(*this, true)) {
            if (!wxTheApp->IsScheduledForDestruction(this)) Destroy();
        } else if (event.CanVeto()) {
            event.Veto();
        }
    });
    if (show) Show();
    // Scrolling, resizing and edits all end in an idle moment: then the rows that came into view
    // are built.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (edit) realise_rows_in_view();
        event.Skip();
    });

    if (!render_lines()) return;
    execute_button->SetFocus();
    show_hardware_message_if_needed(*this);
}

void EditFrame::build_layout() {
    auto* top_left = new wxBoxSizer(wxHORIZONTAL);
    back_button = create_bitmap_btn(this, this, kBackButtonSize, images.back_btn,
                                    "Back to workflow selection", wxEmptyString, false);
    back_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { close_window(*this); });
    back_button->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    top_left->Add(back_button, 0, wxALIGN_CENTER_VERTICAL);

    title_button = new wxButton(this, wxID_ANY, wxString::FromUTF8(workflow_name()), wxDefaultPosition,
                                wxDefaultSize, wxBORDER_NONE | wxBU_EXACTFIT);
    title_button->SetBackgroundColour(*wxWHITE);
    change_font(title_button, 18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(60, 60, 60));
    title_button->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
        title_button->SetForegroundColour(wxColour(120, 120, 120));
        title_button->Refresh();
        event.Skip();
    });
    title_button->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        title_button->SetForegroundColour(wxColour(60, 60, 60));
        title_button->Refresh();
        event.Skip();
    });
    title_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { rename_workflow(*this); });
    top_left->Add(title_button, 0, wxALIGN_CENTER_VERTICAL);

    auto* grid = new wxFlexGridSizer(2, 2, margin, margin);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(1);
    grid->Add(top_left);
    grid->Add(new wxBoxSizer(wxHORIZONTAL));
    panel_container_ = new wxBoxSizer(wxVERTICAL);
    grid->Add(panel_container_, 1, wxEXPAND);
    grid->Add(build_action_column(), 0, wxEXPAND);
    layout_grid_ = grid;

    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    frame_sizer->Add(grid, 1, wxEXPAND | wxALL, margin);
    SetSizer(frame_sizer);
}

wxBoxSizer* EditFrame::build_action_column() {
    auto make_button = [this](const wxString& label, const wxString& help) {
        auto* button = new wxButton(this, wxID_ANY, label);
        config_status_and_tooltip(this, button, help, help);
        return button;
    };
    delete_commands_button = make_button("-", "Delete commands");
    add_button = make_button("+", "Add command");
    advanced_button = make_button("Advanced", "Advanced text-based editor");
    record_button = make_button("Record", "Record workflow actions");
    execute_button = make_button("Execute", "Execute workflow actions");
    delete_commands_button->SetMinSize(wxSize(20, -1));
    add_button->SetMinSize(wxSize(20, -1));

    auto open_with = [this](std::function<void(EditFrame&)>& opener) {
        return [this, &opener](wxCommandEvent&) {
            if (opener) opener(*this);
        };
    };
    delete_commands_button->Bind(wxEVT_BUTTON, open_with(EditorOpeners::delete_commands));
    advanced_button->Bind(wxEVT_BUTTON, open_with(EditorOpeners::advanced_editor));
    record_button->Bind(wxEVT_BUTTON, open_with(EditorOpeners::record));
    execute_button->Bind(wxEVT_BUTTON, open_with(EditorOpeners::execute));
    add_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { add_command(); });
    delete_commands_button->Enable(bool(EditorOpeners::delete_commands));
    advanced_button->Enable(bool(EditorOpeners::advanced_editor));

    auto* plus_minus = new wxBoxSizer(wxHORIZONTAL);
    plus_minus->Add(delete_commands_button, 1, wxEXPAND);
    plus_minus->AddSpacer(2);
    plus_minus->Add(add_button, 1, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(plus_minus, 0, wxEXPAND | wxBOTTOM, 5);
    column->Add(advanced_button, 0, wxEXPAND);
    column->AddStretchSpacer();
    column->Add(record_button, 0, wxEXPAND | wxBOTTOM, 10);
    column->Add(execute_button, 0, wxEXPAND);
    return column;
}

void EditFrame::show_workflow_name() {
    title_button->SetLabel(wxString::FromUTF8(workflow_name()));
    title_button->SetForegroundColour(*wxBLACK);
    SetTitle(editor_title(workflow_name()));
    Layout();
}

void EditFrame::create_edit_panel(bool first_creation) {
    edit_row_container_sizers.clear();
    edit_row_widget_sizers.clear();
    built_rows_.clear();
    row_views_.clear();
    variable_insertion_window = nullptr;
    if (!first_creation && edit) {
        panel_container_->Detach(edit);
        edit->Destroy();
    }
    edit =
        new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxVSCROLL);
    edit->SetBackgroundColour(*wxWHITE);
    edit->SetScrollRate(0, 10);
    edit->SetSizer(new wxBoxSizer(wxVERTICAL));
    edit->SetMinSize(wxSize(750, 300));
    panel_container_->Add(edit, 1, wxEXPAND);
    if (!first_creation) {
        render_lines();
        Layout();
    }
}

bool EditFrame::render_lines() {
    const std::vector<std::string>& lines = document.lines();

    // The same dialog on every system: Windows' native one runs on a thread of its own, where
    // its Cancel button is out of reach of the program's events and of its tests.
    std::unique_ptr<wxGenericProgressDialog> loading;
    if (lines.size() > loading_dlg_line_thresh) {
        loading = std::make_unique<wxGenericProgressDialog>(
            wxString::FromUTF8("Pemiko Loading \"" + workflow_name() + "\""), "Loading...",
            static_cast<int>(lines.size()), this,
            wxPD_AUTO_HIDE | wxPD_APP_MODAL | wxPD_SMOOTH | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME |
                wxPD_REMAINING_TIME);
        loading->SetIcon(GetIcon());
    }

    Freeze();
    // Rows made inside a hidden panel are realised together when it shows, not one by one.
    edit->Hide();
    const bool long_workflow = lines.size() > rows_built_at_once;
    wxStopWatch since_update;
    for (size_t n = 0; n < lines.size(); ++n) {
        create_command_sizer(static_cast<long>(n), long_workflow);
        // Each update redraws the dialog: a few per second show the progress and still let the
        // user cancel at once.
        if (!loading || (n + 1 < lines.size() && since_update.Time() < 40)) continue;
        since_update.Start();
        const int value = static_cast<int>(0.99 * static_cast<double>(n + 1));
        const std::string message =
            "Loading line " + std::to_string(n + 1) + " of " + std::to_string(lines.size()) + ".";
        if (!loading->Update(value, wxString::FromUTF8(message))) {
            loading->Hide();
            loading.reset();
            Thaw();
            if (close_window(*this)) return false;
            // The user stays: finish the rows so that every line has its row again.
            Freeze();
            render_remaining(n + 1);
            break;
        }
    }
    loading.reset();
    edit->Show();
    refresh_move_buttons();
    realise_rows_in_view();
    Thaw();
    return true;
}

void EditFrame::render_remaining(size_t from) {
    const auto count = static_cast<size_t>(document.size());
    for (size_t n = from; n < count; ++n)
        create_command_sizer(static_cast<long>(n), count > rows_built_at_once);
}

void EditFrame::set_indent(long position) {
    wxBoxSizer* row = edit_row_widget_sizers[static_cast<size_t>(position)];
    if (wxStaticText* label = view_of(row).indent) {
        show_depth(label, document.depth(position));
        row->Layout();
    }
}

void EditFrame::add_command() {
    wxWindowUpdateLocker freeze(this);
    follow(document.append(std::string(kAddedCommandLine)));
    const long position = document.size() - 1;
    if (position > 0) show_move_button(edit_row_container_sizers[static_cast<size_t>(position) - 1], "down");
    refresh_move_buttons();
    lay_out_rows();
    // The row's last combobox (its mouse action) is the one to see.
    wxWindow* last_combo = nullptr;
    for (wxSizerItem* item : edit_row_widget_sizers.back()->GetChildren()) {
        if (auto* window = item->GetWindow(); window && window->IsKindOf(wxCLASSINFO(wxComboBox)))
            last_combo = window;
    }
    if (last_combo) scroll_into_view(last_combo);
}

void EditFrame::refresh_move_buttons() {
    for (size_t i = 0; i < edit_row_container_sizers.size(); ++i) {
        if (row_is_waiting(edit_row_widget_sizers[i])) continue;  // it gets its buttons when built
        const MoveButtons visible = document.move_buttons(static_cast<long>(i));
        show_move_button(edit_row_container_sizers[i], "up", visible.up);
        show_move_button(edit_row_container_sizers[i], "down", visible.down);
    }
    lay_out_rows();
}

void EditFrame::show_move_button(wxSizer* container, const std::string& up_down, bool show) {
    if (up_down != "up" && up_down != "down") {
        throw std::invalid_argument("The up_down parameter passed did not match 'up' nor 'down'.");
    }
    wxSizerItem* first = container && container->GetItemCount() > 0 ? container->GetItem(size_t{0}) : nullptr;
    auto* row = first ? dynamic_cast<wxBoxSizer*>(first->GetSizer()) : nullptr;
    const auto view = row ? row_views_.find(row) : row_views_.end();
    if (view == row_views_.end()) return;
    wxWindow* button = up_down == "up" ? view->second.up : view->second.down;
    if (button && button->IsEnabled() != show) button->Enable(show);
}

void EditFrame::do_nothing(wxEvent&) {}

long EditFrame::position_of(const wxSizer* row) const {
    const auto it = std::find(edit_row_widget_sizers.begin(), edit_row_widget_sizers.end(), row);
    return it == edit_row_widget_sizers.end() ? -1 : static_cast<long>(it - edit_row_widget_sizers.begin());
}

void EditFrame::lay_out_rows() {
    edit->Layout();
    edit->FitInside();
}

// The stand-ins take the height of the first of them built, once: most rows are one line of widgets,
// so the scroll bar then hardly changes as rows are built.
void EditFrame::fit_waiting_rows_to(wxBoxSizer* built_row) {
    if (waiting_height_fitted_) return;
    waiting_height_fitted_ = true;
    waiting_row_height_ = built_row->GetMinSize().y;
    for (wxBoxSizer* row : edit_row_widget_sizers)
        if (row_is_waiting(row))
            row->GetItem(static_cast<size_t>(0))->SetMinSize(wxSize(1, waiting_row_height_));
}

// Rows two pages or more away from the view give their windows back: the panel then holds about as
// many windows however long the workflow, and laying it out stays quick.
void EditFrame::release_rows_far_from(int view_top, int view_height) {
    if (built_rows_.empty()) return;
    const int origin = edit_row_container_sizers.front()->GetPosition().y;
    const int low = view_top - 2 * view_height;
    const int high = view_top + 3 * view_height;
    std::vector<wxBoxSizer*> far_rows;
    for (const auto& [row, container] : built_rows_) {
        const int top = container->GetPosition().y - origin;
        if (top + container->GetSize().y < low || top > high) far_rows.push_back(row);
    }
    bool released = false;
    for (wxBoxSizer* row : far_rows) released = release_row(position_of(row)) || released;
    if (released) lay_out_rows();
}

void EditFrame::realise_rows_in_view() {
    if (edit_row_container_sizers.empty()) return;
    {
        int unit_x = 0;
        int unit_y = 0;
        edit->GetScrollPixelsPerUnit(&unit_x, &unit_y);
        release_rows_far_from(edit->GetViewStart().y * unit_y, edit->GetClientSize().y);
    }
    // Rows half a page above and below the visible part are built too, so that scrolling a little
    // or tabbing on finds them ready.
    for (int pass = 0; pass < 4; ++pass) {
        int unit_x = 0;
        int unit_y = 0;
        edit->GetScrollPixelsPerUnit(&unit_x, &unit_y);
        const int view_top = edit->GetViewStart().y * unit_y;
        const int view_height = edit->GetClientSize().y;
        const int low = view_top - view_height / 2;
        const int high = view_top + view_height + view_height / 2;
        // Sizer places are relative to the panel's scrolled origin, which the first row marks.
        const int origin = edit_row_container_sizers.front()->GetPosition().y;
        auto bottom_of = [origin](const wxBoxSizer* container) {
            return container->GetPosition().y - origin + container->GetSize().y;
        };
        auto first = std::partition_point(edit_row_container_sizers.begin(), edit_row_container_sizers.end(),
                                          [&](const wxBoxSizer* c) { return bottom_of(c) < low; });
        wxBoxSizer* first_built = nullptr;
        for (auto it = first; it != edit_row_container_sizers.end(); ++it) {
            if ((*it)->GetPosition().y - origin > high) break;
            const auto position = static_cast<size_t>(it - edit_row_container_sizers.begin());
            if (realise_row(static_cast<long>(position)) && !first_built)
                first_built = edit_row_widget_sizers[position];
        }
        if (!first_built) return;
        fit_waiting_rows_to(first_built);
        // Built rows may be taller than their stand-ins: look again with the new places.
        lay_out_rows();
    }
}

void EditFrame::scroll_into_view(wxWindow* widget) {
    if (!widget || !widget->IsShown()) return;
    const wxRect shown(edit->GetClientSize());
    const wxRect at = widget->GetRect();
    if (shown.Contains(at.GetTopLeft()) && shown.Contains(at.GetBottomRight())) return;
    int unit_x = 0;
    int unit_y = 0;
    edit->GetScrollPixelsPerUnit(&unit_x, &unit_y);
    if (unit_y <= 0) return;
    int view_x = 0;
    int view_y = 0;
    edit->GetViewStart(&view_x, &view_y);
    const int top = view_y * unit_y + at.y;  // the widget's place in the whole scrolled area
    const int target = at.y < 0 ? top : top + at.height - shown.height;
    edit->Scroll(-1, std::max(0, target / unit_y + (at.y < 0 ? 0 : 1)));
}

void EditFrame::full_refresh() {
    std::vector<std::string> file_lines;
    file_lines.reserve(lines().size() + 1);
    file_lines.push_back(std::string(kHeaderPrefix) +
                         std::to_string(editor_system_parameters()().configuration_id));
    file_lines.insert(file_lines.end(), lines().begin(), lines().end());
    auto* fresh = new EditFrame(parent, std::move(file_lines), false, document.saved_lines());
    fresh->document.rename(workflow_name());
    fresh->document.set_saved_state(document.saved_lines(), document.saved_name());
    fresh->show_workflow_name();
    fresh->title_button->SetForegroundColour(title_button->GetForegroundColour());
    fresh->SetSize(GetSize());
    fresh->SetPosition(GetPosition());
    fresh->Show();
    Hide();
    Destroy();
}

}  // namespace pemiko
