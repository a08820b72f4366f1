#pragma once
// The widgets of one command row that the editor reaches again after building it. A builder fills
// the parts its kind has; the rest stay empty.

class wxBitmapButton;
class wxBoxSizer;
class wxComboBox;
class wxStaticText;

namespace pemiko {

class LazyComboBox;

struct RowView {
    wxBoxSizer* container = nullptr;  // the row with its spacing and the line under it
    wxStaticText* indent = nullptr;
    wxBitmapButton* up = nullptr;
    wxBitmapButton* down = nullptr;
    LazyComboBox* command = nullptr;      // none for empty and closing lines
    wxStaticText* error = nullptr;        // point and wait rows
    wxComboBox* loop_behavior = nullptr;  // loop rows
    wxStaticText* loop_count = nullptr;   // list and table loops
};

}  // namespace pemiko
