#pragma once
// Tools, Mouse monitor: the pointer's screen coordinates live, and a short history of positions
// frozen by a click or a Control press. At most one monitor is open at a time.

#include <wx/frame.h>

#include <deque>
#include <functional>
#include <memory>

#include "core/mouse_monitor_text.h"
#include "gui/worker_queue.h"
#include "threads/pointer_monitor.h"

class wxBoxSizer;
class wxMenuItem;
class wxPanel;
class wxStaticText;

namespace pemiko {

struct AppContext;

class MouseMonitorFrame : public wxFrame {
public:
    // The pointer monitor comes from the owner's application context.
    explicit MouseMonitorFrame(wxWindow* owner);
    ~MouseMonitorFrame() override;

    // On the GUI thread: shows the position and, with a freeze kind whose trigger is ticked, adds a
    // history row.
    void show_position(const MonitorPosition& position);
    void toggle_stay_on_top();
    void close_window(wxCloseEvent& event);

    wxMenuItem* cb_click_freeze = nullptr;
    wxMenuItem* cb_ctrl_freeze = nullptr;
    wxMenuItem* stay_on_top = nullptr;
    wxStaticText* current_coords = nullptr;
    wxStaticText* coords_label = nullptr;
    wxPanel* freeze_panel = nullptr;
    wxBoxSizer* vbox_freeze = nullptr;
    std::unique_ptr<PointerMonitor> pointer_monitor;

    struct HistoryRow {
        wxSizer* row;
        wxStaticText* coords;
        wxStaticText* kind;
    };
    // Newest first.
    std::deque<HistoryRow> history;

private:
    void build_menus(const FreezeTriggers& triggers);
    void build_layout(const wxString& desktop_size_text);
    wxBoxSizer* build_live_column(wxWindow* panel, const wxString& desktop_size_text);
    wxBoxSizer* build_history_column(wxWindow* panel, const wxString& desktop_size_text);
    void add_history_row(const std::string& coords, const std::string& kind);
    void start_watching();
    // Closes the queue and stops the monitor; any number of times.
    void stop_watching();

    wxWindow* owner_;
    std::shared_ptr<AppContext> context_;
    AxisLabelTracker label_tracker_;
    WorkerQueue queue_{this};
};

// The menu handler: opens the monitor for `window`, or brings the open one to the front.
void on_mouse_monitor(wxFrame* window);

}  // namespace pemiko
