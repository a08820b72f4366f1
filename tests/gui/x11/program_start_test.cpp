// The `pemiko` program as a whole: the command-line front end without a window, and the refusal
// on a display that lacks the input extensions we drive.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "pemiko_version.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(PEMIKO_BIN_DIR) / "pemiko";

struct ShellRun {
    int status = -1;
    std::string output;
};

ShellRun run_shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProgramStart, ASubcommandRunsTheCommandLineFrontEndWithoutADisplay) {
    ASSERT_TRUE(fs::exists(kProgram)) << "build the pemiko target";
    const ShellRun run =
        run_shell("env -u DISPLAY -u WAYLAND_DISPLAY '" + kProgram.string() + "' --version 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "Pemiko " PEMIKO_VERSION "\n");
}

// On a display without RECORD the program shows only the refusal: no selection window, no
// settings written. (Dismissing it needs XTEST, which such a display lacks as well, so the test
// ends the program itself.)
TEST(ProgramStart, ADisplayWithoutRecordIsRefused) {
    ASSERT_TRUE(fs::exists(kProgram)) << "build the pemiko target";
    const fs::path scratch = fs::temp_directory_path() / ("pemiko-refusal-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path script = scratch / "refusal.sh";
    std::FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, R"(cd '%s' && '%s' & pid=$!
for i in $(seq 1 200); do
  id=$(xdotool search --name '^Incompatible Operating System$' 2>/dev/null | head -1)
  [ -n "$id" ] && break
  sleep 0.05
done
[ -n "$id" ] || { echo 'no refusal shown'; kill $pid; exit 1; }
xdotool search --name '^Pemiko Automation$' >/dev/null 2>&1 && echo 'selection window opened'
kill $pid
echo refused
)",
                 scratch.c_str(), kProgram.c_str());
    std::fclose(file);
    // A display of its own, without RECORD.
    const ShellRun run = run_shell("xvfb-run -a -s '-screen 0 1024x768x24 -extension RECORD' sh '" +
                                   script.string() + "' 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("refused"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("selection window opened"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(scratch / "data" / "settings.json"));
    fs::remove_all(scratch);
}

}  // namespace
