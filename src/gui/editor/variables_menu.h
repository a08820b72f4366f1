#pragma once
// The Variables menu's own entries: one item per variable the workflow offers, repeats counted,
// and the insertion of a chosen variable into the focused text box.

#include <string>

class wxBoxSizer;
class wxTextCtrl;

namespace pemiko {

class EditFrame;

enum class VariablePlace {
    End,            // appended; after a new separator when the last item's label holds a full stop
    AfterBuiltIns,  // a separator at position 2 and the item at position 3 ("loop.list.var")
    EndPlain,       // appended without a separator ("loop.table." names)
};

// Registers `name`; a name that already has an item is counted in `duplicate_variables` instead
// (unless `count_duplicate` is off).
void add_variable_menu_item(EditFrame& editor, const std::string& name, const std::string& help_text,
                            VariablePlace place, bool count_duplicate = true);
// Releases the first variable named in `text`.
void remove_variable_menu_item(EditFrame& editor, const std::string& text);

// A box that accepts variables gained (`on`) or lost the focus.
void enable_variable_insertion(EditFrame& editor, bool on, wxBoxSizer* row, wxTextCtrl* box);
// Marks `box` as accepting variables from the menu.
void accept_variables(EditFrame& editor, wxBoxSizer* row, wxTextCtrl* box);

}  // namespace pemiko
