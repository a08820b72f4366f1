#include "gui/native_look.h"

#include <windows.h>
#include <wx/textctrl.h>

namespace pemiko {

// A read-only combobox on Windows is a drop-down list, which has no caret.
void hide_text_caret(wxComboBox*) {}

// A multi-line edit control lays its text out in a formatting rectangle of its client area;
// it keeps its own left margin.
void pad_text(wxTextCtrl* box, int top, int right) {
    const auto window = static_cast<HWND>(box->GetHWND());
    RECT client{};
    RECT format{};
    GetClientRect(window, &client);
    SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const RECT padded{format.left, client.top + top, client.right - right, client.bottom};
    SendMessageW(window, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&padded));
}

}  // namespace pemiko
