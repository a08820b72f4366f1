#include "gui/native_look.h"

namespace pemiko {

// A read-only combobox on Windows is a drop-down list, which has no caret.
void hide_text_caret(wxComboBox*) {}

// Windows edit boxes keep their own inner margins.
void pad_text(wxTextCtrl*, int, int) {}

}  // namespace pemiko
