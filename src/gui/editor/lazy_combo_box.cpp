#include "gui/editor/lazy_combo_box.h"

#include <algorithm>
#include <map>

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
}  // namespace

LazyComboBox::LazyComboBox(wxWindow* parent, const std::vector<std::string>& choices,
                           const std::string& value, const wxString& name)
    : wxComboBox(parent, wxID_ANY, wxString::FromUTF8(value), wxDefaultPosition, wxDefaultSize, only(value),
                 wxCB_READONLY, wxDefaultValidator, name),
      choices_(choices) {
    SetStringSelection(wxString::FromUTF8(value));
    const int own_text = GetTextExtent(wxString::FromUTF8(value)).x;
    SetMinSize(wxSize(GetBestSize().x - own_text + widest_choice(this, choices_), -1));
    auto fill = [this](wxEvent& event) {
        fill_choices();
        event.Skip();
    };
    Bind(wxEVT_ENTER_WINDOW, fill);
    Bind(wxEVT_SET_FOCUS, fill);
    Bind(wxEVT_COMBOBOX_DROPDOWN, fill);
}

void LazyComboBox::fill_choices() {
    if (filled_) return;
    filled_ = true;
    const wxString shown = GetValue();
    wxArrayString entries;
    for (const auto& choice : choices_) entries.Add(wxString::FromUTF8(choice));
    Set(entries);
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
