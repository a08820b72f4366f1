#pragma once
// The workflow editor: a row of widgets per line of its document (`document`, the one owner of the
// lines and their depths) as a virtual list: only the rows on screen exist. Edits change the
// document; the built rows follow its change reports.
//
// The frame holds the window, the row lists and the operations on the list as a whole. The rows of
// each kind (row_builders), the edits that rewrite a line (row_edits), deleting and moving rows
// (row_moves), the Variables menu (variables_menu) and the pictures (editor_images) live in their
// own files.

#include <wx/timer.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/configuration_id.h"
#include "core/line_language.h"
#include "core/row_layout.h"
#include "core/settings.h"
#include "core/software_info.h"
#include "gui/editor/editor_images.h"
#include "gui/editor/row_builders.h"
#include "gui/editor/row_view.h"
#include "gui/editor_seam.h"

class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxComboBox;
class wxMenuItem;
class wxScrolledWindow;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

namespace pemiko {

class EditFrame;
struct AppContext;
class LazyComboBox;

class EditFrame : public WorkflowEditor {
public:
    // `lines` are the file's lines, header included. With a snapshot (an empty one included), the
    // snapshot stands for the saved state instead of the lines as given.
    EditFrame(SelectionFrame& parent, std::vector<std::string> lines, bool show = true,
              std::optional<std::vector<std::string>> snapshot = std::nullopt);
    ~EditFrame() override;

    void show_workflow_name() override;
    void full_refresh() override;
    void insert_variable(wxMenuItem* item) override;

    // ----- Editor-wide state -----
    Settings settings;
    CoordinateRange x_range;
    CoordinateRange y_range;
    static constexpr int margin = 10;
    int num_hotkeys = 3;
    static constexpr Coords default_coords{10, 10};
    static constexpr size_t loading_dlg_line_thresh = 25;
    int coord_width = 0;
    const std::vector<std::string>& conditional_operations;
    const std::vector<std::string>& loop_behaviors;
    EditorButtonImages images;

    std::map<std::string, wxMenuItem*> variables_menu_items;
    std::vector<std::string> duplicate_variables;
    wxTextCtrl* variable_insertion_window = nullptr;

    // The rows' panel. Its scroll area spans every row; only the rows in and near the view, the one
    // holding the keyboard focus and the one taking variables from the menu exist as widgets.
    wxScrolledWindow* edit = nullptr;

    wxBitmapButton* back_button = nullptr;
    wxButton* title_button = nullptr;
    wxButton* delete_commands_button = nullptr;
    wxButton* add_button = nullptr;
    wxButton* advanced_button = nullptr;
    wxButton* record_button = nullptr;
    wxButton* execute_button = nullptr;

    // ----- The row list -----
    // Replaces the panel by an empty one; renders the lines unless it is the first creation.
    void create_edit_panel(bool first_creation = false);
    // Lays out every line of the document and builds the rows in view. False when the user cancelled
    // the loading dialog and the editor was left.
    bool render_lines();
    // Brings the rows in step with a change of the document.
    void follow(const DocumentChange& change);
    long row_count() const { return document.size(); }
    // The row of the line at `position` while it is built; nullptr while it is out of view.
    wxBoxSizer* row_at(long position) const;
    // Scrolls the row of `position` into view (as little as needed) and returns it, built.
    wxBoxSizer* bring_into_view(long position);
    // The positions of the rows built now, top to bottom.
    std::vector<long> built_positions() const;
    // Rows half a page above and below the view are built too, so that scrolling a little or
    // tabbing on finds them ready.
    static constexpr int kViewMargin = 2;  // a page divided by this
    LazyComboBox* add_command_combobox(wxBoxSizer* row, const std::string& kind);
    void create_delete_x_btn(wxBoxSizer* row, RowWidth width);
    void add_command();
    // Shows the document's depth and move buttons on every built row.
    void refresh_rows();
    // Swallows the event (mouse wheel over a row's comboboxes).
    static void do_nothing(wxEvent& event);

    // Where the row is now; -1 for a row no longer in the editor.
    long position_of(const wxSizer* row) const;
    // The widgets of a row (its widget sizer), as its builders made them.
    RowView& view_of(wxBoxSizer* row) { return row_views_[row]; }
    // Builds the rows that came into view, measures them and places every built row; refreshes the
    // panel's scroll area. Rows out of view go only when the view moved (see follow_view).
    void lay_out_rows();
    // Scrolls so that the widget of a built row is shown whole.
    void scroll_into_view(wxWindow* widget);

private:
    struct BuiltRow {
        long position = -1;
        wxBoxSizer* row = nullptr;        // the widgets
        wxBoxSizer* container = nullptr;  // the row with its spacing and the line under it
        bool parked = false;              // a spare row that takes no input
    };
    // Rows kept out of view for lines of their shape (row_reuse.h) after they left the view.
    static constexpr size_t kSparesPerShape = 20;
    static constexpr int kParkAfterMs = 250;

    void build_layout();
    void build_row_widgets(wxBoxSizer* row, const std::string& line, int depth);
    wxBoxSizer* build_row(long position);
    // Takes the row out of the list; with `keep_spare`, it is kept for reuse when it can be.
    void drop_built_row(size_t index, bool keep_spare);
    void destroy_row(const BuiltRow& built);
    void park_spare_rows();
    bool spares_unparked() const;
    // A spare row of the shape, or an empty one.
    BuiltRow take_spare_row(const std::string& shape);
    void drop_all_rows();
    // Drops the rows that left the view and builds the ones that came into it (idle time, after
    // scrolling or resizing).
    void follow_view();
    bool kept_when_out_of_view(const BuiltRow& built) const;
    // Builds the missing rows in view; true when a height changed.
    bool build_rows_in_view();
    void place_rows();
    void follow_in_tab_order(size_t index);
    void show_move_buttons(const BuiltRow& built);
    void show_row_depth(const BuiltRow& built);
    wxBoxSizer* build_action_column();
    RowSpan span_in_view() const;

    wxBoxSizer* panel_container_ = nullptr;
    wxSizer* layout_grid_ = nullptr;
    RowLayout layout_;
    // Sorted by position.
    std::vector<BuiltRow> built_;
    std::unordered_map<std::string, std::vector<BuiltRow>> spare_rows_;
    std::unordered_map<wxBoxSizer*, RowView> row_views_;
    bool typical_measured_[2] = {false, false};
    bool laying_out_ = false;
    bool lay_out_again_ = false;
    wxPoint followed_view_{-1, -1};
    wxPoint placed_view_{-1, -1};
    wxSize followed_client_{-1, -1};
    wxTimer park_timer_;
};

// How far a row stands in per block that encloses it.
inline constexpr int kIndentPerLevel = 20;
// The row's indent label for `depth`.
void show_depth(wxStaticText* indent, int depth);

}  // namespace pemiko
