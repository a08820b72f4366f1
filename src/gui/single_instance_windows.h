#pragma once
// Windows of which the program shows at most one at a time.

class wxWindow;

namespace pemiko {

struct SingleInstanceWindows {
    static inline wxWindow* syntax_guide = nullptr;
    static inline wxWindow* mouse_monitor = nullptr;
};

}  // namespace pemiko
