// GTK and the drawing library below it print their critical warnings on the standard error only:
// each test's standard error goes to a file, is passed on when the test ends, and is read there.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "toolkit_warnings.h"

namespace pemiko::testing {

namespace {

bool is_toolkit_warning(const std::string& line) {
    return line.find("-CRITICAL") != std::string::npos || line.find("pixman") != std::string::npos;
}

class ToolkitWarningCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        std::fflush(stderr);
        copy_ = std::tmpfile();
        if (!copy_) return;
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(copy_), STDERR_FILENO);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!copy_) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::rewind(copy_);
        std::stringstream written;
        for (int c; (c = std::fgetc(copy_)) != EOF;) written.put(static_cast<char>(c));
        std::fclose(copy_);
        copy_ = nullptr;
        std::cerr << written.str();
        // The test is still the current one here, so the failure is its own.
        for (std::string line; std::getline(written, line);)
            if (is_toolkit_warning(line)) ADD_FAILURE() << "toolkit warning: " << line;
    }

private:
    std::FILE* copy_ = nullptr;
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<::testing::TestEventListener> toolkit_warning_check() {
    return std::make_unique<ToolkitWarningCheck>();
}

}  // namespace pemiko::testing
