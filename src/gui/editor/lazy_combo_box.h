#pragma once
// A read-only combobox that takes its full list of choices after it is made: when the user first
// reaches it (pointer over it, keyboard focus, or its list opening) or else while the program is
// idle, a few boxes at a time. Until then it holds just the entry it shows: filling thousands of
// lists while a long workflow renders is what makes rendering slow.

#include <wx/combobox.h>

#include <string>
#include <vector>

namespace pemiko {

class LazyComboBox : public wxComboBox {
public:
    // `choices` must outlive the box (the command catalogue and key tables of SoftwareInfo do).
    LazyComboBox(wxWindow* parent, const std::vector<std::string>& choices, const std::string& value,
                 const wxString& name = wxASCII_STR(wxComboBoxNameStr));
    ~LazyComboBox() override;

    // Puts every choice into the list, keeping the shown entry. Does nothing the second time.
    void fill_choices();
    // Shows `value` as if the box had been made with it (a row taking another line's values).
    void show_entry(const std::string& value);
    // Shows an empty entry. A read-only box takes only texts from its list, so setting the empty
    // text does nothing on some toolkits.
    void show_no_entry();

private:
    void stop_waiting();

    const std::vector<std::string>& choices_;
    bool filled_ = false;
};

}  // namespace pemiko
