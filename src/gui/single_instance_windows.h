#pragma once
// Windows of which the program shows at most one at a time; each sets its entry while it lives.

class wxWindow;

namespace pemiko {

struct SingleInstanceWindows {
    wxWindow* syntax_guide = nullptr;
    wxWindow* mouse_monitor = nullptr;
};

}  // namespace pemiko
