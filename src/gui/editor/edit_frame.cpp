/*
 * Builds the editor window for one workflow: a back button and title button, a scrolled panel
 * where the document's lines appear as rows, and a column of command buttons. The constructor
 * reads settings and screen ranges from the selection frame's context and splits the file header
 * off into a WorkflowDocument. It then builds the layout and the panel, and render_lines registers
 * every line's variables and gives the layout each row's sort. Rows follow the view: idle and size
 * events call follow_view, a timer parks spare rows, and document changes reach the rows through
 * follow. full_refresh replaces the window with a newly built one that carries the same lines,
 * name and saved state.
 */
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
#include "gui/app_context.h"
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

// Counts the digits with the sign: -1920 gives 5.
int decimal_width(long long value) { return static_cast<int>(std::to_string(value).size()); }

wxString editor_title(const std::string& name) { return wxString::FromUTF8("Pemiko: Edit - " + name); }

}  // namespace

EditFrame::EditFrame(SelectionFrame& parent, std::vector<std::string> file_lines, bool show,
                     std::optional<std::vector<std::string>> snapshot)
    : WorkflowEditor(parent, editor_title(parent.workflow_name)),
      conditional_operations(pemiko::conditional_operations()),
      loop_behaviors(pemiko::loop_behaviors()) {
    setup_frame(this, software_info, true);

    settings = parent.context().settings;
    num_hotkeys = static_cast<int>(settings.number_of_hotkeys);
    const SystemParameters system = parent.context().system_parameters();
    x_range = system.x_range;
    y_range = system.y_range;
    configuration_id = system.configuration_id;
    // With x from 0 to 1919 and y from 0 to 1079, the widest bound has 4 digits, so coord_width is
    // 60.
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
    // The frame's minimum size follows what its sizer needs.
    GetSizer()->SetSizeHints(this);
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // close_window decides. Destroy is skipped when the frame is already scheduled for
        // destruction, and a refused close is vetoed only when the event allows a veto.
        if (close_window(*this, true)) {
            if (!wxTheApp->IsScheduledForDestruction(this)) Destroy();
        } else if (event.CanVeto()) {
            event.Veto();
        }
    });
    if (show) Show();
    // Scrolling and resizing end in an idle moment: then the rows that came into view are built and
    // the ones that left it go.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (edit) follow_view();
        event.Skip();
    });
    park_timer_.SetOwner(this);
    // The timer is owned by the frame, so its events come here and are matched by the timer's id.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { park_spare_rows(); }, park_timer_.GetId());
    // Tab must find every spare row parked, however soon after scrolling it comes.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_TAB) park_spare_rows();
        event.Skip();
    });

    // render_lines returns false when loading was cancelled and the window then closed; focus and
    // the hardware message are then skipped.
    if (!render_lines()) return;
    execute_button->SetFocus();
    show_hardware_message_if_needed(*this);
}

void EditFrame::build_layout() {
    auto* top_left = new wxBoxSizer(wxHORIZONTAL);
    back_button = create_bitmap_btn(this, this, kBackButtonSize, images.back_btn,
                                    "Back to workflow selection", wxEmptyString, false);
    // The back button closes through the same path as the window's close box.
    back_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { close_window(*this); });
    back_button->Bind(wxEVT_KEY_DOWN, textctrl_tab_trigger_nav);
    top_left->Add(back_button, 0, wxALIGN_CENTER_VERTICAL);

    title_button = new wxButton(this, wxID_ANY, wxString::FromUTF8(workflow_name()), wxDefaultPosition,
                                wxDefaultSize, wxBORDER_NONE | wxBU_EXACTFIT);
    title_button->SetBackgroundColour(*wxWHITE);
    change_font(title_button, 18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(60, 60, 60));
    // Hovering greys the title, and leaving restores the dark grey set above.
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

    // Two by two: the title row sits above the panel and the action column. Column 0 and row 1
    // grow, so the panel takes any spare space.
    auto* grid = new wxFlexGridSizer(2, 2, margin, margin);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(1);
    grid->Add(top_left);
    // An empty sizer fills the top-right cell.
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

    // opener refers to the member in the context's editor_openers, so a click runs whatever that
    // member holds at the time of the click; an empty one makes the click do nothing.
    auto open_with = [this](std::function<void(EditFrame&)>& opener) {
        return [this, &opener](wxCommandEvent&) {
            if (opener) opener(*this);
        };
    };
    EditorOpeners& openers = parent.context().editor_openers;
    delete_commands_button->Bind(wxEVT_BUTTON, open_with(openers.delete_commands));
    advanced_button->Bind(wxEVT_BUTTON, open_with(openers.advanced_editor));
    record_button->Bind(wxEVT_BUTTON, open_with(openers.record));
    execute_button->Bind(wxEVT_BUTTON, open_with(openers.execute));
    add_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { add_command(); });
    // Only these two are disabled without an opener; Record and Execute stay enabled and do
    // nothing when their opener is empty.
    delete_commands_button->Enable(bool(openers.delete_commands));
    advanced_button->Enable(bool(openers.advanced_editor));

    auto* plus_minus = new wxBoxSizer(wxHORIZONTAL);
    plus_minus->Add(delete_commands_button, 1, wxEXPAND);
    plus_minus->AddSpacer(2);
    plus_minus->Add(add_button, 1, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(plus_minus, 0, wxEXPAND | wxBOTTOM, 5);
    column->Add(advanced_button, 0, wxEXPAND);
    // The stretch spacer pushes Record and Execute to the bottom of the column.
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
    // Rows built in the old panel are dropped before that panel is destroyed.
    drop_all_rows();
    variable_insertion_window = nullptr;
    // On first creation there is no old panel to detach.
    if (!first_creation && edit) {
        panel_container_->Detach(edit);
        edit->Destroy();
    }
    // The panel has no sizer: lay_out_rows places the built rows at their place in the whole list.
    edit = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxBORDER_SIMPLE | wxVSCROLL | wxHSCROLL);
    edit->SetBackgroundColour(*wxWHITE);
    edit->SetScrollRate(10, 10);
    edit->SetMinSize(wxSize(750, 300));
    edit->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        follow_view();
    });
    // -1 marks the view and client size as not yet followed or placed.
    followed_view_ = placed_view_ = wxPoint(-1, -1);
    followed_client_ = wxSize(-1, -1);
    panel_container_->Add(edit, 1, wxEXPAND);
    // The constructor calls render_lines itself after this, so only a rebuild renders here.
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
    // Only workflows with more lines than loading_dlg_line_thresh show the dialog.
    if (lines.size() > loading_dlg_line_thresh) {
        loading = std::make_unique<wxGenericProgressDialog>(
            wxString::FromUTF8("Pemiko Loading \"" + workflow_name() + "\""), "Loading...",
            static_cast<int>(lines.size()), this,
            wxPD_AUTO_HIDE | wxPD_APP_MODAL | wxPD_SMOOTH | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME |
                wxPD_REMAINING_TIME);
        loading->SetIcon(GetIcon());
    }

    std::vector<RowLayout::Sort> sorts;
    sorts.reserve(lines.size());
    wxStopWatch since_update;
    for (size_t n = 0; n < lines.size(); ++n) {
        sorts.push_back(row_sort_of(lines[n]));
        // The menu lists the variables of every line, not only of the rows built.
        register_line_variables(*this, lines[n]);
        // Each update redraws the dialog: a few per second show the progress and still let the
        // user cancel at once.
        if (!loading || (n + 1 < lines.size() && since_update.Time() < 40)) continue;
        since_update.Start();
        // The value stays below the range of lines.size(): with 1000 lines the last update gives
        // 990, so the dialog never reaches its maximum, where wxPD_AUTO_HIDE would hide it.
        const int value = static_cast<int>(0.99 * static_cast<double>(n + 1));
        const std::string message =
            "Loading line " + std::to_string(n + 1) + " of " + std::to_string(lines.size()) + ".";
        // Update returns false once Cancel is pressed.
        if (!loading->Update(value, wxString::FromUTF8(message))) {
            loading->Hide();
            loading.reset();
            // When the window closes, false tells the constructor to stop; otherwise loading goes
            // on without the dialog.
            if (close_window(*this)) return false;
            // The user stays: the rest of the lines are laid out all the same.
            for (size_t k = n + 1; k < lines.size(); ++k) {
                sorts.push_back(row_sort_of(lines[k]));
                register_line_variables(*this, lines[k]);
            }
            // The rest of the lines were handled just above, so the outer loop ends here.
            break;
        }
    }
    // The dialog is gone before the rows are laid out.
    loading.reset();
    // The layout receives every row's sort at once, one for each line.
    layout_.assign(std::move(sorts));
    wxWindowUpdateLocker freeze(this);
    lay_out_rows();
    return true;
}

void EditFrame::add_command() {
    wxWindowUpdateLocker freeze(this);
    // follow applies the append's change report before the new last row is brought into view.
    follow(document.append(std::string(kAddedCommandLine)));
    // bring_into_view returns the row's sizer, whose direct children are searched for comboboxes.
    wxBoxSizer* row = bring_into_view(document.size() - 1);
    // The row's last combobox (its mouse action) is the one to see.
    wxWindow* last_combo = nullptr;
    for (wxSizerItem* item : row->GetChildren()) {
        // Each match replaces the one before, so the last combobox in the row wins.
        if (auto* window = item->GetWindow(); window && window->IsKindOf(wxCLASSINFO(wxComboBox)))
            last_combo = window;
    }
    if (last_combo) scroll_into_view(last_combo);
}

void EditFrame::do_nothing(wxEvent&) {}

void EditFrame::full_refresh() {
    std::vector<std::string> file_lines;
    file_lines.reserve(lines().size() + 1);
    // A header with this configuration's id leads, so the new frame's split_header finds the
    // current configuration.
    file_lines.push_back(std::string(kHeaderPrefix) +
                         std::to_string(parent.context().system_parameters().configuration_id));
    file_lines.insert(file_lines.end(), lines().begin(), lines().end());
    // The new frame is built hidden, with the saved lines as its snapshot, so unsaved edits still
    // count as changes there.
    auto* fresh = new EditFrame(parent, std::move(file_lines), false, document.saved_lines());
    fresh->document.rename(workflow_name());
    // The saved lines and saved name are set again next to the current name, so changes are judged
    // against the same saved state.
    fresh->document.set_saved_state(document.saved_lines(), document.saved_name());
    fresh->show_workflow_name();
    // show_workflow_name turns the title black; the old frame's title colour is then put back.
    fresh->title_button->SetForegroundColour(title_button->GetForegroundColour());
    fresh->SetSize(GetSize());
    fresh->SetPosition(GetPosition());
    fresh->Show();
    // The old frame hides and is destroyed only after the new one is shown.
    Hide();
    Destroy();
}

}  // namespace pemiko
