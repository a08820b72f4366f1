// A Windows edit control limits only what the user types (EM_LIMITTEXT), so the characters go
// to it as the WM_CHAR messages a keyboard produces, through wx's handling of them.
#include <windows.h>

#include <wx/app.h>

#include "typed_by_user.h"

namespace pemiko::testing {

void type_at_end_as_user(wxTextCtrl* box, const std::string& text) {
    box->SetInsertionPointEnd();
    const auto hwnd = static_cast<HWND>(box->GetHWND());
    const std::wstring units = wxString::FromUTF8(text).ToStdWstring();
    for (const wchar_t unit : units) SendMessageW(hwnd, WM_CHAR, unit, 1);
    wxTheApp->ProcessPendingEvents();
}

}  // namespace pemiko::testing
