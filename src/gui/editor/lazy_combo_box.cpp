#include "gui/editor/lazy_combo_box.h"

namespace pemiko {

namespace {
wxArrayString only(const std::string& value) {
    wxArrayString entries;
    entries.Add(wxString::FromUTF8(value));
    return entries;
}
}  // namespace

LazyComboBox::LazyComboBox(wxWindow* parent, const std::vector<std::string>& choices, const std::string& value,
                           const wxString& name)
    : wxComboBox(parent, wxID_ANY, wxString::FromUTF8(value), wxDefaultPosition, wxDefaultSize, only(value),
                 wxCB_READONLY, wxDefaultValidator, name),
      choices_(choices) {
    SetStringSelection(wxString::FromUTF8(value));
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

}  // namespace pemiko
