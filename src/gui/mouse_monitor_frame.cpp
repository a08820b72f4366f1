/*
 * A window that follows the mouse pointer: it shows live coordinates and a label, and keeps a
 * history of positions captured on a mouse click or Ctrl tap, as the Freeze Actions menu allows. A
 * PointerMonitor built from the context's input backends posts MonitorPosition values through
 * queue_ to show_position. Only one monitor is registered in the shared context; on_mouse_monitor
 * raises that one instead of making another. The destructor clears the slot only if it still
 * points to this frame. Closing, and again destruction, closes the queue and aborts the monitor.
 */
#include "gui/mouse_monitor_frame.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cmath>
#include <stdexcept>

#include "core/configuration_id.h"
#include "core/settings.h"
#include "gui/images.h"
#include "gui/selection_frame.h"
#include "gui/app_context.h"
#include "gui/widget_helpers.h"
#include "platform/api/clock.h"

namespace pemiko {

namespace {

constexpr int kSpacing = 5;
constexpr int kMargin = 40;
// Kept as a constant so that toggling "Always visible" can restore exactly the plain style.
constexpr long kMonitorStyle = wxDEFAULT_FRAME_STYLE;

wxString wx_text(const std::string& text) { return wxString::FromUTF8(text); }

// Pointer queries only; the clock is never slept on.
SteadyClock& monitor_clock() {
    // One clock, built on first use and shared by every monitor window.
    static SteadyClock clock;
    return clock;
}

}  // namespace

MouseMonitorFrame::MouseMonitorFrame(wxWindow* owner) : owner_(owner), context_(app_context_of(owner)) {
    const SoftwareInfo& software_info = software_info_of(owner);
    Create(owner, wxID_ANY, wx_text(software_info.name + " Mouse Monitor"), wxDefaultPosition, wxDefaultSize,
           kMonitorStyle);
    apply_icon_and_white_background(this, software_info.icon);
    context_->single_instance_windows.mouse_monitor = this;

    const Settings& settings = context_->settings;
    build_menus(freeze_triggers(settings.freeze_method));

    // The first display shows the desktop's largest coordinates. The widgets are therefore
    // measured on the widest text before the live column's size is fixed.
    const SystemParameters desktop = context_->system_parameters();
    const long long right = desktop.x_range.high;
    const long long bottom = desktop.y_range.high;
    build_layout(wx_text(coordinate_text(right, bottom)));
    // The initial position carries Freeze::None, since it comes from the desktop size and not from
    // the pointer.
    show_position({static_cast<int>(right), static_cast<int>(bottom), Freeze::None});

    Bind(wxEVT_CLOSE_WINDOW, &MouseMonitorFrame::close_window, this);
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    Show();
    // Watching starts last, once every widget that show_position touches exists.
    start_watching();
}

MouseMonitorFrame::~MouseMonitorFrame() {
    stop_watching();
    if (context_->single_instance_windows.mouse_monitor == this) context_->single_instance_windows.mouse_monitor = nullptr;
}

void MouseMonitorFrame::build_menus(const FreezeTriggers& triggers) {
    auto* bar = new wxMenuBar;
    auto* freeze = new wxMenu;
    cb_click_freeze = freeze->AppendCheckItem(wxID_ANY, "Freeze when mouse clicked");
    cb_ctrl_freeze = freeze->AppendCheckItem(wxID_ANY, "Freeze when CTRL tapped");
    cb_click_freeze->Check(triggers.click);
    cb_ctrl_freeze->Check(triggers.ctrl);
    bar->Append(freeze, "Freeze Actions");
    auto* view = new wxMenu;
    stay_on_top = view->AppendCheckItem(wxID_ANY, "Always visible");
    // Only "Always visible" gets a handler; the two freeze items are read at each position in
    // show_position.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { toggle_stay_on_top(); }, stay_on_top->GetId());
    bar->Append(view, "View");
    SetMenuBar(bar);
}

wxBoxSizer* MouseMonitorFrame::build_live_column(wxWindow* panel, const wxString& desktop_size_text) {
    const SoftwareInfo& software_info = software_info_of(owner_);
    auto* live = new wxBoxSizer(wxVERTICAL);
    live->Add(new wxStaticBitmap(panel, wxID_ANY,
                                 scaled_image(software_info.resource_directory + "pemiko_mouse.png", 80)),
              0, wxALIGN_CENTER_HORIZONTAL);
    live->AddSpacer(20);
    current_coords = new wxStaticText(panel, wxID_ANY, desktop_size_text);
    change_font(current_coords, 22, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(60, 60, 60));
    live->Add(current_coords, 0, wxALIGN_CENTER_HORIZONTAL);
    live->AddSpacer(10);
    coords_label = new wxStaticText(panel, wxID_ANY, wxEmptyString);
    change_font(coords_label, 14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(100, 100, 100));
    live->Add(coords_label, 0, wxALIGN_CENTER_HORIZONTAL);
    return live;
}

wxBoxSizer* MouseMonitorFrame::build_history_column(wxWindow* panel, const wxString& desktop_size_text) {
    auto* past = new wxBoxSizer(wxVERTICAL);
    auto* history_title = new wxStaticText(panel, wxID_ANY, "History");
    change_font(history_title, 11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC);
    past->Add(history_title, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, kSpacing);
    freeze_panel = new wxPanel(panel);
    freeze_panel->SetBackgroundColour(*wxWHITE);
    vbox_freeze = new wxBoxSizer(wxVERTICAL);
    freeze_panel->SetSizer(vbox_freeze);
    // Wide enough for a row showing the largest coordinates, with room to spare: measured on a
    // sample row that is removed again.
    auto* sample = new wxBoxSizer(wxHORIZONTAL);
    auto* coords = new wxStaticText(freeze_panel, wxID_ANY, desktop_size_text);
    change_font(coords, 11);
    auto* kind = new wxStaticText(freeze_panel, wxID_ANY, "click");
    change_font(kind, 11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC);
    sample->Add(coords, 1, wxLEFT, kSpacing);
    sample->Add(kind, 0, wxRIGHT, kSpacing);
    // The sample row is measured here, then its widgets and sizer are removed, so no history row
    // is shown at start.
    const wxSize row = sample->CalcMin();
    coords->Destroy();
    kind->Destroy();
    delete sample;
    // Room for the full history, so that new rows never push the window's size around.
    const int rows_height = static_cast<int>(kMonitorHistoryLength) * (row.y + 2 * kSpacing);
    // For example, a sample row 120 pixels wide gives a minimum width of 180.
    freeze_panel->SetMinSize(wxSize(static_cast<int>(std::lround(1.5 * row.x)), rows_height));
    past->Add(freeze_panel, 1, wxEXPAND);
    return past;
}

void MouseMonitorFrame::build_layout(const wxString& desktop_size_text) {
    auto* panel = new wxPanel(this);
    panel->SetBackgroundColour(*wxWHITE);
    wxBoxSizer* live = build_live_column(panel, desktop_size_text);

    auto* grid = new wxFlexGridSizer(1, 2, 10, 10);
    // Extra width goes 2 : 1 to the live column and the history.
    grid->AddGrowableCol(0, 2);
    grid->AddGrowableCol(1, 1);
    grid->AddGrowableRow(0);
    grid->Add(live, 0, wxEXPAND | wxRIGHT, kMargin);
    grid->Add(build_history_column(panel, desktop_size_text), 0, wxEXPAND);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->AddStretchSpacer();
    outer->Add(grid, 0, wxEXPAND | wxALL, kMargin);
    outer->AddStretchSpacer();
    panel->SetSizer(outer);

    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    frame_sizer->Add(panel, 1, wxEXPAND);
    SetSizer(frame_sizer);
    Layout();
    // The live column keeps its first size, so the window does not jump as the numbers change.
    live->SetMinSize(live->GetSize());
}

void MouseMonitorFrame::show_position(const MonitorPosition& position) {
    current_coords->SetLabel(wx_text(coordinate_text(position.x, position.y)));
    // The coordinate label is replaced only when label_tracker_ returns one; otherwise the old
    // text stays.
    const bool label_rebuilt = [&] {
        auto label = label_tracker_.label_for(position.x, position.y);
        if (label) coords_label->SetLabel(wx_text(*label));
        return label.has_value();
    }();
    // A row is added only when the event's trigger is one that the ticked Freeze Actions items
    // allow.
    const bool freeze = freezes({cb_click_freeze->IsChecked(), cb_ctrl_freeze->IsChecked()}, position.freeze);
    if (freeze)
        add_history_row(coordinate_text(position.x, position.y), std::string(freeze_text(position.freeze)));
    // The layout is redone only when a label or the history changed, not for every move of the
    // pointer.
    if (label_rebuilt || freeze) {
        GetSizer()->Layout();
        if (freeze) Refresh();
    }
}

void MouseMonitorFrame::add_history_row(const std::string& coords, const std::string& kind) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* coords_text = new wxStaticText(freeze_panel, wxID_ANY, wx_text(coords));
    change_font(coords_text, 11);
    auto* kind_text = new wxStaticText(freeze_panel, wxID_ANY, wx_text(kind));
    change_font(kind_text, 11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC);
    row->Add(coords_text, 1, wxLEFT, kSpacing);
    row->Add(kind_text, 0, wxRIGHT, kSpacing);
    // The newest row goes on top: index 0 in both the sizer and `history`.
    vbox_freeze->Insert(0, row, 0, wxEXPAND | wxTOP | wxBOTTOM, kSpacing);
    history.push_front({row, coords_text, kind_text});

    // Past kMonitorHistoryLength rows, the oldest row is dropped from both the deque and the
    // sizer.
    if (history.size() > kMonitorHistoryLength) {
        const HistoryRow oldest = history.back();
        history.pop_back();
        vbox_freeze->Remove(oldest.row);  // deletes the sizer, not its windows
        oldest.coords->Destroy();
        oldest.kind->Destroy();
    }
    // Every row is recoloured, because each insertion shifts the ages; history_grey gets the row's
    // index, 0 for the newest.
    for (std::size_t i = 0; i < history.size(); ++i) {
        const int grey = history_grey(i);
        history[i].coords->SetForegroundColour(wxColour(grey, grey, grey));
        history[i].kind->SetForegroundColour(wxColour(grey, grey, grey));
    }
    freeze_panel->Layout();
}

void MouseMonitorFrame::toggle_stay_on_top() {
    // The whole style is set again, with or without wxSTAY_ON_TOP added to the plain style.
    SetWindowStyleFlag(stay_on_top->IsChecked() ? kMonitorStyle | wxSTAY_ON_TOP : kMonitorStyle);
}

void MouseMonitorFrame::start_watching() {
    try {
        const InputBackends& backends = context_->backends;
        pointer_monitor = std::make_unique<PointerMonitor>(
            backends.listener(), backends.synthesiser(monitor_clock()),
            queue_.poster<MonitorPosition>([this](const MonitorPosition& position) { show_position(position); }));
        pointer_monitor->start();
    } catch (const std::exception& error) {
        // After a failure no monitor is held, and stop_watching then only closes the queue.
        pointer_monitor.reset();
        wxMessageDialog message(
            this,
            wx_text(std::string("The mouse monitor cannot watch the desktop: ") + error.what() +
                    "\n\nThe coordinates will not follow the pointer. Check that the "
                    "display allows input monitoring and open the monitor again."),
            "Mouse Monitor", wxOK | wxICON_WARNING);
        message.ShowModal();
    }
}

void MouseMonitorFrame::stop_watching() {
    // The queue is closed before the monitor is aborted.
    queue_.close();
    if (pointer_monitor) pointer_monitor->abort();
}

void MouseMonitorFrame::close_window(wxCloseEvent& event) {
    stop_watching();
    // The owner is laid out again when the monitor closes.
    if (owner_) owner_->Layout();
    // Skip lets the default close handling go on and destroy the frame.
    event.Skip();
}

void on_mouse_monitor(wxFrame* window) {
    if (auto* open = app_context_of(window)->single_instance_windows.mouse_monitor) {
        open->Raise();
        return;
    }
    // The pointer is not kept here: the constructor registers the frame in the context and shows
    // it.
    new MouseMonitorFrame(window);
}

}  // namespace pemiko
