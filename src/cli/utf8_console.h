#pragma once
// The command line prints UTF-8 (paths, workflow lines). A Windows console reads output in its
// own code page unless told otherwise; elsewhere a terminal already takes UTF-8.

namespace pemiko::cli {

// While it lives, the console shows UTF-8 output as such; afterwards the console has its
// previous code page again, so the shell that started the program is left as it was.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned previous_code_page_ = 0;  // 0: nothing to restore
};

}  // namespace pemiko::cli
