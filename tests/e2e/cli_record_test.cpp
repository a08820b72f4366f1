/*
 * Tests the recording side of the command-line tool: the compile command that turns a raw
 * recording into workflow lines, the parsing of record options, and the saving of a recording to a
 * workflow file. compile is run through a shell with popen, so its input can be a file, a "-" with
 * redirected standard input, or empty input. Options are parsed in process, with a UsageError
 * carrying the message. Saving is checked on the bytes written, including appends to files that
 * already exist or have no header.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/record_options.h"
#include "cli/recorded_workflow.h"
#include "core/atomic_file.h"

namespace pemiko::cli {
namespace {

struct ShellRun {
    int status = -1;
    std::string out;
};

// Runs a command through the shell and collects everything it writes to stdout. The status stays
// -1 when popen fails or the command does not exit normally.
ShellRun run_shell(const std::string& command) {
    ShellRun r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

const std::string kCli = PEMIKO_BIN_DIR "/pemiko-cli";
const std::string kExpected = "Type:Hi\nWait 2.5\nHotkey ctrl + s\nDouble-click at (100, 200)\n";

TEST(CliCompile, FileAndStandardInputGiveTheWorkflowLines) {
    const std::string fixture = PEMIKO_TEST_FIXTURES_DIR "/raw_recording.txt";
    // The fixture path is single-quoted for the shell, so any spaces in it survive.
    EXPECT_EQ(run_shell(kCli + " compile '" + fixture + "'").out, kExpected);
    const ShellRun piped = run_shell(kCli + " compile - < '" + fixture + "'");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, kExpected);
    // Empty standard input compiles to no lines and no output.
    EXPECT_EQ(run_shell(kCli + " compile < /dev/null").out, "");
    // Stderr is folded into stdout so the error message can be checked, and a file that cannot be
    // read gives status 1.
    const ShellRun missing = run_shell(kCli + " compile /nonexistent/raw.txt 2>&1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("cannot read '/nonexistent/raw.txt'"), std::string::npos) << missing.out;
}

// With no options, pauses default to PausesOver with a threshold of "5.0", which is kept as text.
// For the error cases only the message is checked, not the option fields.
TEST(CliRecordOptions, Table) {
    struct Case {
        std::vector<std::string> args;
        PauseOption pauses;
        std::string threshold;
        bool append, once;
        std::string error_part;  // "" when the arguments are valid
    };
    const Case cases[] = {
        {{}, PauseOption::PausesOver, "5.0", false, false, ""},
        {{"--pauses", "none", "--once"}, PauseOption::NoPauses, "5.0", false, true, ""},
        {{"--pauses", "all"}, PauseOption::AllPausesOver05, "5.0", false, false, ""},
        {{"--pauses", "over:2.5", "--out", "w.txt", "--append"},
         PauseOption::PausesOver,
         "2.5",
         true,
         false,
         ""},
        {{"--pauses", "over:"}, PauseOption::PausesOver, "5.0", false, false, "over:SECONDS"},
        {{"--pauses"}, PauseOption::PausesOver, "5.0", false, false, "--pauses needs"},
        {{"--append"}, PauseOption::PausesOver, "5.0", true, false, "--append needs --out"},
        {{"--out"}, PauseOption::PausesOver, "5.0", false, false, "--out needs"},
        {{"--loud"}, PauseOption::PausesOver, "5.0", false, false, "unknown option '--loud'"},
        {{"--once=yes"}, PauseOption::PausesOver, "5.0", false, false, "unknown option '--once=yes'"},
    };
    for (const auto& c : cases) {
        const std::string label = ::testing::PrintToString(c.args);
        RecordOptions options;
        std::string error;
        try {
            options = parse_record_options(c.args);
        } catch (const UsageError& e) {
            error = e.what();
        }
        if (!c.error_part.empty()) {
            EXPECT_NE(error.find(c.error_part), std::string::npos) << label << ": " << error;
            continue;
        }
        EXPECT_EQ(error, "") << label;
        EXPECT_EQ(options.pauses, c.pauses) << label;
        EXPECT_EQ(options.pause_threshold, c.threshold) << label;
        EXPECT_EQ(options.append, c.append) << label;
        EXPECT_EQ(options.once, c.once) << label;
    }
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CliRecordOutput, WritesHeaderAndLinesAndAppendsAfterExistingLines) {
    const auto dir = std::filesystem::temp_directory_path() / "pemiko_record_output";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "Demo.txt";

    // Without append, the file holds only the new header and the new lines.
    save_recording(file.string(), 17757, {"Type:hi", "Wait 2.0"}, false);
    EXPECT_EQ(read_file(file), "HardwareID: 17757\r\nType:hi\r\nWait 2.0\r\n");

    // Appending keeps the existing lines but rewrites the header with the new ID.
    save_recording(file.string(), 17001, {"Key enter tap"}, true);
    EXPECT_EQ(read_file(file), "HardwareID: 17001\r\nType:hi\r\nWait 2.0\r\nKey enter tap\r\n");

    save_recording(file.string(), 1, {"Left-mouse click at (1, 1)"}, false);
    EXPECT_EQ(read_file(file), "HardwareID: 1\r\nLeft-mouse click at (1, 1)\r\n");
    // After three saves the folder must hold only Demo.txt, so no save leaves a temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "a temporary file was left";

    const auto fresh = dir / "Fresh.txt";
    save_recording(fresh, 5, {"Type:a"}, true);  // appending to no file creates it
    EXPECT_EQ(read_file(fresh), "HardwareID: 5\r\nType:a\r\n");
    std::ofstream(dir / "Bare.txt", std::ios::binary) << "Type:x\nWait 1.0";  // hand-made, no header
    // A file without a header keeps all its lines and gains a header. Its last line, which had no
    // end, gets a CRLF before the new line.
    save_recording(dir / "Bare.txt", 5, {"Type:y"}, true);
    EXPECT_EQ(read_file(dir / "Bare.txt"), "HardwareID: 5\r\nType:x\r\nWait 1.0\r\nType:y\r\n");

    // Saving into a folder that does not exist throws FileError.
    EXPECT_THROW(save_recording((dir / "missing" / "x.txt").string(), 1, {"a"}, false), FileError);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pemiko::cli
