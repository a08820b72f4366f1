#include "gui/editor/lazy_combo_box.h"

#include <wx/app.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <deque>
#include <map>

#include "gui/native_look.h"

namespace pemiko {

namespace {

// The widest choice in pixels, measured once per list: every box of a list gets the width that
// the full list would give it, so the rows line up before their lists are filled.
int widest_choice(wxWindow* box, const std::vector<std::string>& choices) {
    static std::map<const std::vector<std::string>*, int> measured;
    auto [it, fresh] = measured.try_emplace(&choices, 0);
    if (fresh) {
        for (const auto& choice : choices)
            it->second = std::max(it->second, box->GetTextExtent(wxString::FromUTF8(choice)).x);
    }
    return it->second;
}

wxArrayString only(const std::string& value) {
    wxArrayString entries;
    entries.Add(wxString::FromUTF8(value));
    return entries;
}

// Boxes still holding their single entry, oldest first. A click on a box's arrow opens its list
// without the box hearing of the pointer first, and the toolkit sizes the list before it reports
// the opening: so every box is filled soon after it is made, a few milliseconds of work at a time
// while the program is otherwise idle.
std::deque<LazyComboBox*>& waiting_boxes() {
    static std::deque<LazyComboBox*> boxes;
    return boxes;
}

void fill_some_waiting_boxes() {
    auto& boxes = waiting_boxes();
    const wxStopWatch since;
    while (!boxes.empty() && since.Time() < 10) boxes.front()->fill_choices();  // which leaves the queue
    if (!boxes.empty() && wxTheApp) wxTheApp->CallAfter([] { fill_some_waiting_boxes(); });
}

}  // namespace

LazyComboBox::LazyComboBox(wxWindow* parent, const std::vector<std::string>& choices,
                           const std::string& value, const wxString& name)
    : wxComboBox(parent, wxID_ANY, wxString::FromUTF8(value), wxDefaultPosition, wxDefaultSize, only(value),
                 wxCB_READONLY, wxDefaultValidator, name),
      choices_(choices) {
    SetStringSelection(wxString::FromUTF8(value));
    hide_text_caret(this);
    const int own_text = GetTextExtent(wxString::FromUTF8(value)).x;
    SetMinSize(wxSize(GetBestSize().x - own_text + widest_choice(this, choices_), -1));
    auto fill = [this](wxEvent& event) {
        fill_choices();
        event.Skip();
    };
    Bind(wxEVT_ENTER_WINDOW, fill);
    Bind(wxEVT_SET_FOCUS, fill);
    Bind(wxEVT_COMBOBOX_DROPDOWN, fill);
    auto& boxes = waiting_boxes();
    if (boxes.empty() && wxTheApp) wxTheApp->CallAfter([] { fill_some_waiting_boxes(); });
    boxes.push_back(this);
}

LazyComboBox::~LazyComboBox() { stop_waiting(); }

void LazyComboBox::stop_waiting() {
    if (filled_) return;
    auto& boxes = waiting_boxes();
    // Boxes are mostly filled or destroyed in the order they were made: look from the front.
    const auto it = std::find(boxes.begin(), boxes.end(), this);
    if (it != boxes.end()) boxes.erase(it);
}

void LazyComboBox::fill_choices() {
    if (filled_) return;
    stop_waiting();
    filled_ = true;
    const wxString shown = GetValue();
    wxArrayString entries;
    for (const auto& choice : choices_) entries.Add(wxString::FromUTF8(choice));
    Set(entries);
    if (!SetStringSelection(shown)) SetSelection(wxNOT_FOUND);
}

void LazyComboBox::show_entry(const std::string& value) {
    const wxString shown = wxString::FromUTF8(value);
    if (GetValue() == shown) return;
    if (!filled_) Set(only(value));
    if (!SetStringSelection(shown)) SetSelection(wxNOT_FOUND);
}

void LazyComboBox::show_no_entry() {
    if (filled_) {
        SetSelection(wxNOT_FOUND);
    } else {
        Set(only(""));
    }
    SetStringSelection(wxEmptyString);
}

}  // namespace pemiko
