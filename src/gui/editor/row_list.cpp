// The virtual row list: the heights and places of all rows are plain numbers (`layout_`); only the
// rows in view and a margin around it exist as widgets, plus the row holding the keyboard focus and
// the one taking variables from the menu, which survive scrolling away. Rows that leave the view are
// kept as spares for lines of their shape (row_reuse.h).
#include <wx/bmpbuttn.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>

#include "core/line_language.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/row_reuse.h"

namespace pemiko {

namespace {

std::vector<wxWindow*> windows_in(wxSizer* sizer) {
    std::vector<wxWindow*> found;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow()) found.push_back(window);
        if (wxSizer* inner = item->GetSizer()) {
            const auto more = windows_in(inner);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

bool holds_focus(wxSizer* container) {
    const wxWindow* focus = wxWindow::FindFocus();
    if (!focus) return false;
    for (wxWindow* window : windows_in(container))
        if (window == focus || window->IsDescendant(const_cast<wxWindow*>(focus))) return true;
    return false;
}

// The windows of a row that Tab can reach; labels and lines take no focus.
std::vector<wxWindow*> focusable_windows_in(wxSizer* container) {
    std::vector<wxWindow*> found = windows_in(container);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](wxWindow* window) {
                                   return window->IsKindOf(wxCLASSINFO(wxStaticText)) ||
                                          window->IsKindOf(wxCLASSINFO(wxStaticLine)) ||
                                          !window->AcceptsFocusFromKeyboard();
                               }),
                found.end());
    return found;
}

int scroll_unit(const wxScrolledWindow* panel) {
    int unit_x = 0;
    int unit_y = 0;
    panel->GetScrollPixelsPerUnit(&unit_x, &unit_y);
    return std::max(1, unit_y);
}

// A row moved away from under the pointer gets no word of it from every system: the picture follows
// where the pointer is now.
void show_hover_where_pointed(wxBitmapButton* button, const EditorButtonImages& images, const wxPoint& pointer) {
    if (!button) return;
    const bool up = button->GetName() == "move_up";
    const ButtonImage& image = up ? images.move_up : images.move_down;
    show_button_hover(button, image, button->GetScreenRect().Contains(pointer));
}

}  // namespace

EditFrame::~EditFrame() {
    // The windows go with the frame; the row sizers are the list's own.
    for (const BuiltRow& built : built_) delete built.container;
    for (const auto& [shape, spares] : spare_rows_)
        for (const BuiltRow& spare : spares) delete spare.container;
}

wxBoxSizer* EditFrame::row_at(long position) const {
    const auto at = std::lower_bound(built_.begin(), built_.end(), position,
                                     [](const BuiltRow& built, long p) { return built.position < p; });
    return at != built_.end() && at->position == position ? at->row : nullptr;
}

std::vector<long> EditFrame::built_positions() const {
    std::vector<long> positions;
    for (const BuiltRow& built : built_) positions.push_back(built.position);
    return positions;
}

long EditFrame::position_of(const wxSizer* row) const {
    for (const BuiltRow& built : built_)
        if (built.row == row) return built.position;
    return -1;
}

RowSpan EditFrame::span_in_view() const {
    const long view_top = static_cast<long>(edit->GetViewStart().y) * scroll_unit(edit);
    const long view_height = edit->GetClientSize().y;
    return rows_to_build(layout_, view_top, view_height, view_height / kViewMargin);
}

wxBoxSizer* EditFrame::build_row(long position) {
    const std::string& line = document.line(position);
    BuiltRow spare = take_spare_row(row_shape(*this, line));
    wxBoxSizer* row = spare.row;
    wxBoxSizer* container = spare.container;
    if (row) {
        if (spare.parked)
            for (wxWindow* window : focusable_windows_in(container)) window->Enable();
        refill_row(*this, row, line, document.depth(position));
    } else {
        row = new wxBoxSizer(wxHORIZONTAL);
        container = new wxBoxSizer(wxVERTICAL);
        view_of(row).container = container;
        build_row_widgets(row, line, document.depth(position));
        if (editor_kind_of(line) == EditorKind::Closing) {
            container->Add(row, 0, wxEXPAND);
        } else {
            container->Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
            container->Add(new wxStaticLine(edit, wxID_ANY), 0, wxEXPAND);
        }
    }
    // Registered only now: a row being built has no place yet (see loop_details).
    const auto at = std::lower_bound(built_.begin(), built_.end(), position,
                                     [](const BuiltRow& built, long p) { return built.position < p; });
    const auto index = static_cast<size_t>(at - built_.begin());
    built_.insert(at, BuiltRow{position, row, container});
    show_move_buttons(built_[index]);
    follow_in_tab_order(index);
    return row;
}

void EditFrame::drop_built_row(size_t index, bool keep_spare) {
    const BuiltRow built = built_[index];
    if (variable_insertion_window && variable_insertion_window->GetContainingSizer() == built.row)
        variable_insertion_window = nullptr;
    built_.erase(built_.begin() + static_cast<long>(index));
    if (keep_spare) {
        const std::string shape = row_shape(*this, document.line(built.position));
        std::vector<BuiltRow>& spares = spare_rows_[shape];
        if (spares.size() < kSparesPerShape && row_fits_shape(*this, built.row, shape)) {
            spares.push_back(built);  // parked once the rows in view are built (park_spare_rows)
            return;
        }
    }
    destroy_row(built);
}

void EditFrame::destroy_row(const BuiltRow& built) {
    row_views_.erase(built.row);
    built.container->Clear(true);
    delete built.container;
}

EditFrame::BuiltRow EditFrame::take_spare_row(const std::string& shape) {
    const auto spares = shape.empty() ? spare_rows_.end() : spare_rows_.find(shape);
    if (spares == spare_rows_.end() || spares->second.empty()) return {};
    const BuiltRow spare = spares->second.back();
    spares->second.pop_back();
    return spare;
}

void EditFrame::drop_all_rows() {
    while (!built_.empty()) drop_built_row(built_.size() - 1, false);
    for (const auto& [shape, spares] : spare_rows_)
        for (const BuiltRow& spare : spares) destroy_row(spare);
    spare_rows_.clear();
}

bool EditFrame::kept_when_out_of_view(const BuiltRow& built) const {
    if (variable_insertion_window && variable_insertion_window->GetContainingSizer() == built.row) return true;
    return holds_focus(built.container);
}

void EditFrame::follow_view() {
    if (laying_out_) return;
    const wxPoint view = edit->GetViewStart();
    const wxSize client = edit->GetClientSize();
    if (view == followed_view_ && client == followed_client_) {
        // A row may have changed its size by itself (a box grew, a label got longer).
        if (std::any_of(built_.begin(), built_.end(), [this](const BuiltRow& built) {
                return built.container->GetMinSize() != built.container->GetSize() &&
                       (built.container->GetMinSize().y != layout_.height(built.position) ||
                        built.container->GetMinSize().x > built.container->GetSize().x);
            }))
            lay_out_rows();
        return;
    }
    followed_view_ = view;
    followed_client_ = client;
    const RowSpan span = span_in_view();
    for (size_t i = built_.size(); i-- > 0;)
        if (!span.contains(built_[i].position) && !kept_when_out_of_view(built_[i])) drop_built_row(i, true);
    lay_out_rows();
    // While the view moves, rows dropped are taken again at once: disabling and enabling them would
    // cost more than the rest. The ones left over are parked once the view rests, or before a Tab.
    if (spares_unparked()) park_timer_.StartOnce(kParkAfterMs);
}

bool EditFrame::spares_unparked() const {
    for (const auto& [shape, spares] : spare_rows_)
        for (const BuiltRow& spare : spares)
            if (!spare.parked) return true;
    return false;
}

// Spare rows are not hidden: the toolkit complains of every hidden window that the panel's scrolling
// moves. Disabled, they take no Tab, and place_rows keeps them out of view.
void EditFrame::park_spare_rows() {
    for (auto& [shape, spares] : spare_rows_) {
        for (BuiltRow& spare : spares) {
            if (spare.parked) continue;
            for (wxWindow* window : focusable_windows_in(spare.container)) window->Disable();
            spare.parked = true;
        }
    }
}

bool EditFrame::build_rows_in_view() {
    const RowSpan span = span_in_view();
    for (long position = span.first; position < span.end; ++position)
        if (!row_at(position)) build_row(position);
    bool changed = false;
    for (const BuiltRow& built : built_) {
        const int height = built.container->GetMinSize().y;
        const RowLayout::Sort sort = row_sort_of(document.line(built.position));
        // The first row built of each sort tells how tall the rows not built yet are.
        if (bool& measured = typical_measured_[static_cast<size_t>(sort)]; !measured) {
            measured = true;
            changed = layout_.set_typical(sort, height) || changed;
        }
        changed = layout_.set_measured(built.position, height) || changed;
    }
    return changed;
}

void EditFrame::lay_out_rows() {
    if (!edit) return;
    if (laying_out_) {
        lay_out_again_ = true;  // a box grew while its row was being built
        return;
    }
    laying_out_ = true;
    // Rows measured taller or shorter than expected move the rows after them: look again.
    for (int pass = 0; pass < 4; ++pass) {
        lay_out_again_ = false;
        if (!build_rows_in_view() && !lay_out_again_) break;
    }
    place_rows();
    laying_out_ = false;
}

void EditFrame::place_rows() {
    int widest = 0;
    for (const BuiltRow& built : built_) widest = std::max(widest, built.container->GetMinSize().x);
    // A row wider than the panel makes it scroll sideways.
    edit->SetVirtualSize(std::max(widest, edit->GetClientSize().x),
                         static_cast<int>(std::min<long>(layout_.total(), INT_MAX)));
    const wxSize client = edit->GetClientSize();
    const int width = std::max(widest, client.x);
    int view_x = 0;
    int view_y = 0;
    edit->GetViewStart(&view_x, &view_y);
    const long view_top = static_cast<long>(view_y) * scroll_unit(edit);
    int unit_x = 0;
    int unit_y = 0;
    edit->GetScrollPixelsPerUnit(&unit_x, &unit_y);
    const wxPoint pointer = wxGetMousePosition();
    // Scrolling moved the windows by itself; otherwise a row where it belongs stays as it is.
    const bool scrolled = edit->GetViewStart() != placed_view_;
    for (const BuiltRow& built : built_) {
        const int height = layout_.height(built.position);
        // A row kept far out of view waits just outside it: window places far off the screen overflow
        // the window system's coordinates.
        const long y = std::clamp<long>(layout_.top(built.position) - view_top, -height - client.y, 2L * client.y);
        const wxPoint place(-view_x * unit_x, static_cast<int>(y));
        const wxSize size(width, height);
        if (scrolled || built.container->GetPosition() != place || built.container->GetSize() != size)
            built.container->SetDimension(place, size);
        const RowView& view = row_views_[built.row];
        show_hover_where_pointed(view.up, images, pointer);
        show_hover_where_pointed(view.down, images, pointer);
    }
    // Scrolling moves the spare rows along: back out of view, above it.
    const wxPoint parked(0, -2 * client.y - 500);
    for (const auto& [shape, spares] : spare_rows_)
        for (const BuiltRow& spare : spares)
            if (scrolled || spare.container->GetPosition() != parked)
                spare.container->SetDimension(parked, spare.container->GetSize());
    placed_view_ = followed_view_ = edit->GetViewStart();
    followed_client_ = client;
}

wxBoxSizer* EditFrame::bring_into_view(long position) {
    if (position < 0 || position >= document.size()) return nullptr;
    const int unit = scroll_unit(edit);
    const long view_top = static_cast<long>(edit->GetViewStart().y) * unit;
    const long view_height = edit->GetClientSize().y;
    const long top = layout_.top(position);
    const long bottom = top + layout_.height(position);
    if (top < view_top) {
        edit->Scroll(-1, static_cast<int>(top / unit));
    } else if (bottom > view_top + view_height) {
        edit->Scroll(-1, static_cast<int>((bottom - view_height + unit - 1) / unit));
    }
    lay_out_rows();
    if (wxBoxSizer* row = row_at(position)) return row;
    // A panel too small to show the row still gets it.
    wxBoxSizer* row = build_row(position);
    lay_out_rows();
    return row;
}

void EditFrame::scroll_into_view(wxWindow* widget) {
    if (!widget || !widget->IsShown()) return;
    wxSizer* sizer = widget->GetContainingSizer();
    wxSizerItem* item = sizer ? sizer->GetItem(widget) : nullptr;
    const auto built = std::find_if(built_.begin(), built_.end(), [sizer](const BuiltRow& b) {
        return b.row == sizer || b.container == sizer ||
               (sizer && b.row->GetItem(sizer, true) != nullptr);
    });
    if (!item || built == built_.end()) return;
    const int unit = scroll_unit(edit);
    const long view_top = static_cast<long>(edit->GetViewStart().y) * unit;
    const long view_height = edit->GetClientSize().y;
    // Places within the row as last laid out, which scrolling leaves alone.
    const long top = layout_.top(built->position) + item->GetPosition().y - built->container->GetPosition().y;
    const long bottom = top + widget->GetSize().y;
    if (top >= view_top && bottom <= view_top + view_height) return;
    const long target = top < view_top ? top / unit : (bottom - view_height + unit - 1) / unit;
    edit->Scroll(-1, static_cast<int>(std::max(0L, target)));
    lay_out_rows();
}

void EditFrame::refresh_rows() {
    for (const BuiltRow& built : built_) {
        show_row_depth(built);
        show_move_buttons(built);
    }
}

void EditFrame::show_row_depth(const BuiltRow& built) {
    wxStaticText* indent = row_views_[built.row].indent;
    const int depth = document.depth(built.position);
    if (!indent || indent->GetMinSize().x == kIndentPerLevel * std::max(0, depth)) return;
    show_depth(indent, depth);
    built.row->Layout();
}

// A button that is not offered shows nothing and takes no clicks, but keeps its room, so that the
// command boxes of all rows line up.
void EditFrame::show_move_buttons(const BuiltRow& built) {
    const RowView& view = row_views_[built.row];
    const MoveButtons offered = document.move_buttons(built.position);
    if (view.up && view.up->IsEnabled() != offered.up) view.up->Enable(offered.up);
    if (view.down && view.down->IsEnabled() != offered.down) view.down->Enable(offered.down);
}

// Rows built late come last among the panel's windows; Tab must still go from row to row downwards.
void EditFrame::follow_in_tab_order(size_t index) {
    const std::vector<wxWindow*> own = windows_in(built_[index].container);
    if (own.empty()) return;
    if (index > 0) {
        const auto above = windows_in(built_[index - 1].container);
        if (!above.empty()) {
            wxWindow* before = above.back();
            for (wxWindow* window : own) {
                window->MoveAfterInTabOrder(before);
                before = window;
            }
            return;
        }
    }
    if (index + 1 < built_.size()) {
        const auto below = windows_in(built_[index + 1].container);
        if (!below.empty())
            for (wxWindow* window : own) window->MoveBeforeInTabOrder(below.front());
    }
}

}  // namespace pemiko
