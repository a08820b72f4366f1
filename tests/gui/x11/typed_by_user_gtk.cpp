// GTK applies an entry's length limit to inserted text just as to typed text.
#include "typed_by_user.h"

namespace pemiko::testing {

void type_at_end_as_user(wxTextCtrl* box, const std::string& text) { box->AppendText(wxString::FromUTF8(text)); }

}  // namespace pemiko::testing
