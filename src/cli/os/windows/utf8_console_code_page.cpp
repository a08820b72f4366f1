#include <windows.h>

#include <iostream>

#include "cli/utf8_console.h"

namespace pemiko::cli {

// Without a console (output redirected, or started from the desktop) both calls fail and
// nothing changes: the bytes go out as UTF-8 either way.
Utf8Console::Utf8Console() {
    const UINT current = GetConsoleOutputCP();
    if (current != 0 && current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) previous_code_page_ = current;
}

Utf8Console::~Utf8Console() {
    if (previous_code_page_ == 0) return;
    std::cout.flush();
    std::cerr.flush();
    SetConsoleOutputCP(previous_code_page_);
}

}  // namespace pemiko::cli
