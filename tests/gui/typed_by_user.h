#pragma once
// Text typed at the end of a box the way a user's key presses arrive, so that the box's length
// limit and its character filter apply. Programmatic inserts are not limited on every system.

#include <wx/textctrl.h>

#include <string>

namespace pemiko::testing {

void type_at_end_as_user(wxTextCtrl* box, const std::string& text);

}  // namespace pemiko::testing
