#pragma once
// The workflow editor: one row of widgets per line of its document (`document`, the one owner of the
// lines and their depths). Edits change the document; the rows follow its change reports.
//
// The frame holds the window, the row lists and the operations on the list as a whole. The rows of
// each kind (row_builders), the edits that rewrite a line (row_edits), deleting and moving rows
// (row_moves), the Variables menu (variables_menu) and the pictures (editor_images) live in their
// own files.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/configuration_id.h"
#include "core/line_language.h"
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
class LazyComboBox;

// The windows that the action column opens, provided by the features that own them. "-" and
// "Advanced" stay disabled while theirs is not set; "Record" and "Execute" do nothing without one.
void open_delete_command_dialog(EditFrame& editor);  // delete_commands_dialog.h
void open_advanced_edit_frame(EditFrame& editor);    // advanced_edit.h

struct EditorOpeners {
    static inline std::function<void(EditFrame&)> delete_commands = open_delete_command_dialog;  // "-"
    static inline std::function<void(EditFrame&)> advanced_editor = open_advanced_edit_frame;    // "Advanced"
    static inline std::function<void(EditFrame&)> record;           // "Record"
    static inline std::function<void(EditFrame&)> execute;          // "Execute"
};

// The desktop ranges and the current configuration ID; replaceable so that the program can ask the
// platform backend. The default reads the displays through the toolkit and no hardware address.
std::function<SystemParameters()>& editor_system_parameters();

// Makes the editor available to the selection window (the shell's open_editor).
void register_edit_frame();

class EditFrame : public WorkflowEditor {
public:
    // `lines` are the file's lines, header included. With a snapshot (an empty one included), the
    // snapshot stands for the saved state instead of the lines as given.
    EditFrame(SelectionFrame& parent, std::vector<std::string> lines, bool show = true,
              std::optional<std::vector<std::string>> snapshot = std::nullopt);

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

    wxScrolledWindow* edit = nullptr;
    std::vector<wxBoxSizer*> edit_row_container_sizers;
    std::vector<wxBoxSizer*> edit_row_widget_sizers;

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
    // Builds a row for every line of the document. False when the user cancelled the loading dialog
    // and the editor was left.
    bool render_lines();
    // Builds the row of the document's line at `position` and inserts it into the panel and the row
    // lists. With `may_defer`, a single-command row only takes its place and gets its widgets when it
    // comes into view (see realise_row).
    void create_command_sizer(long position, bool may_defer = false);
    // Brings the rows in step with a change of the document.
    void follow(const DocumentChange& change);
    // Long workflows build their rows when they come into view: each row is several toolkit windows,
    // and building a thousand rows nobody looks at would hold the editor up for seconds. A waiting
    // row is in every row list with its line and depth, only its widgets are missing.
    static constexpr size_t rows_built_at_once = 40;
    // Builds the widgets of a waiting row from its line and depth; false when it had them already.
    bool realise_row(long position);
    // The reverse, for a single-command row far out of view: only its stand-in stays. A row that
    // holds the focus or takes variables from the menu is kept. False when nothing was released.
    bool release_row(long position);
    // Builds the waiting rows in and around the panel's visible part, as last laid out.
    void realise_rows_in_view();
    LazyComboBox* add_command_combobox(wxBoxSizer* row, const std::string& kind);
    void create_delete_x_btn(wxBoxSizer* row, RowWidth width);
    void add_command();
    void set_indent(long position);
    void refresh_move_buttons();
    // `up_down` is "up" or "down"; a container without move buttons is left alone. A button that is
    // not offered shows nothing and takes no clicks, but keeps its room, so that the command boxes
    // of all rows line up.
    void show_move_button(wxSizer* container, const std::string& up_down, bool show = true);
    // Swallows the event (mouse wheel over a row's comboboxes).
    static void do_nothing(wxEvent& event);

    // Where the row is now; -1 for a row no longer in the editor.
    long position_of(const wxSizer* row) const;
    // The widgets of a row (its widget sizer), as its builders made them.
    RowView& view_of(wxBoxSizer* row) { return row_views_[row]; }
    // Lays the rows out again and refreshes the panel's scroll area.
    void lay_out_rows();
    void scroll_into_view(wxWindow* widget);

private:
    void build_layout();
    void build_row_widgets(wxBoxSizer* row, const std::string& line, int depth);
    void remove_row(long position);
    void move_row(long from, long to);
    void follow_in_tab_order(size_t position);
    void release_rows_far_from(int view_top, int view_height);
    void fit_waiting_rows_to(wxBoxSizer* built_row);
    wxBoxSizer* build_action_column();
    void render_remaining(size_t from);

    wxBoxSizer* panel_container_ = nullptr;
    wxSizer* layout_grid_ = nullptr;
    int waiting_row_height_ = 30;  // close to a built row's, so that the scroll bar hardly moves
    bool waiting_height_fitted_ = false;
    // Single-command rows of a long workflow built as they came into view, with their containers;
    // the ones that scroll far away are released again.
    std::unordered_map<wxBoxSizer*, wxBoxSizer*> built_rows_;
    std::unordered_map<wxBoxSizer*, RowView> row_views_;
};

// How far a row stands in per block that encloses it.
inline constexpr int kIndentPerLevel = 20;
// The row's indent label for `depth`.
void show_depth(wxStaticText* indent, int depth);

// True for a row that waits to be built (EditFrame::realise_row).
bool row_is_waiting(wxSizer* row);

}  // namespace pemiko
