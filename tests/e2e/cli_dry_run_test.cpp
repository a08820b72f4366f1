// `pemiko-cli run --dry-run`: JSON Lines of what a run would do, in virtual time.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "cli_process.h"

namespace pemiko {
namespace {

using testing::CliProcess;
using testing::run_cli;
using testing::write_workflow;

// With a 0.1 s pause and a 0.2 s mouse duration, the click at 0.5 ends at 0.7, and the pause
// brings the first type to 0.8. Two characters at 0.02 s each give 0.84 for "!", and its one
// character plus the pause give 0.96. The unknown key "entr" is still tapped, marked known:false,
// and the list's two items run the loop body twice, with the If matching only on the second item.
TEST(CliDryRun, PrintsEveryOperationWithItsVirtualTime) {
    const auto path = write_workflow("dry.txt",
                                     "HardwareID: 17757\r\n"
                                     "Left-mouse click at (300, 531)\r\n"
                                     "Type:hi!\r\n"
                                     "Hotkey ctrl + s\r\n"
                                     "Key entr tap\r\n"
                                     "Wait 1.25\r\n"
                                     "Left-mouse press at (10, 10)\r\n"
                                     "Left-mouse release at (10, 10)\r\n"
                                     "Key shift press\r\n"
                                     "Key shift release\r\n"
                                     "Assign {{~who~}}=\"Tom\"\r\n"
                                     "Loop for each element in list [1`'`2] {\r\n"
                                     "Double-click at (5, {{~loop.list.var~}})\r\n"
                                     "If {{~loop.list.var~}} equals ~2~ {\r\n"
                                     "Type:{{~who~}}\r\n"
                                     "}\r\n"
                                     "}\r\n");
    // The key tap at 1.16, plus the 0.1 s pause, the 1.25 s wait and another pause, gives 2.61 for
    // the mouse press.
    const auto r = run_cli(
        {"run", "--dry-run", "--pause", "0.1", "--mouse-duration", "0.2", "--type-interval", "0.02", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              R"({"t":0.5,"op":"click","x":300,"y":531,"duration":0.2,"button":"left","clicks":1}
{"t":0.8,"op":"type","text":"hi","interval":0.02}
{"t":0.84,"op":"type","text":"!","interval":0.02}
{"t":0.96,"op":"hotkey","keys":["ctrl","s"]}
{"t":1.16,"op":"key_tap","key":"entr","known":false}
{"t":2.61,"op":"mouse_down","x":10,"y":10,"duration":0.2,"button":"left"}
{"t":2.91,"op":"move","x":10,"y":10,"duration":0.1}
{"t":3.11,"op":"mouse_up","button":"left"}
{"t":3.31,"op":"key_down","key":"shift"}
{"t":3.51,"op":"key_up","key":"shift"}
{"t":3.71,"op":"click","x":5,"y":0,"duration":0.2,"button":"left","clicks":2}
{"t":4.01,"op":"click","x":5,"y":0,"duration":0.2,"button":"left","clicks":2}
{"t":4.31,"op":"type","text":"\"T","interval":0.02}
{"t":4.35,"op":"type","text":"om","interval":0.02}
{"t":4.39,"op":"type","text":"\"","interval":0.02}
{"t":4.51,"result":"Completed!"}
)");
}

// With no options, a 0.5 s move starting at 0.5 ends at 1.0, and a 1 s pause brings typing to 2.0.
// Two characters at 0.02 s and another pause give 3.04. With --no-pause only a 0.01 s step follows
// the move, so typing starts at 1.01.
TEST(CliDryRun, DefaultsAreTheFactoryExecuteOptions) {
    const auto path = write_workflow("defaults.txt", "Mouse-move to (1, 1)\nType:ab\nKey a tap\n");
    auto r = run_cli({"run", "--dry-run", path});
    EXPECT_EQ(r.out,
              "{\"t\":0.5,\"op\":\"move\",\"x\":1,\"y\":1,\"duration\":0.5}\n"
              "{\"t\":2.0,\"op\":\"type\",\"text\":\"ab\",\"interval\":0.02}\n"
              "{\"t\":3.04,\"op\":\"key_tap\",\"key\":\"a\"}\n"
              "{\"t\":5.04,\"result\":\"Completed!\"}\n");
    r = run_cli({"run", "--dry-run", "--no-pause", path});
    EXPECT_NE(r.out.find("{\"t\":1.01,\"op\":\"type\""), std::string::npos) << r.out;
}

// Moving to (0, 0) triggers the fail-safe: the run stops right after the move, the next line is
// never typed, and the exit status is 3.
TEST(CliDryRun, FailSafeEndsTheRunWithStatus3) {
    const auto path = write_workflow("corner.txt", "Mouse-move to (0, 0)\nType:never\n");
    const auto r = run_cli({"run", "--dry-run", "--no-pause", "--mouse-duration", "0", path});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out,
              "{\"t\":0.5,\"op\":\"move\",\"x\":0,\"y\":0,\"duration\":0.0}\n"
              "{\"t\":0.51,\"result\":\"Failsafe triggered\"}\n");
}

// Reading fifty lines shows the endless loop is running before SIGINT is sent. The exit status is
// then 128 plus SIGINT, and no result line is written.
TEST(CliDryRun, InterruptStopsAForeverLoopWithStatus130) {
    const auto path = write_workflow("forever.txt", "Loop forever {\nKey a tap\n}\n");
    CliProcess p({"run", "--dry-run", "--no-pause", path});
    p.read_lines(50);
    p.signal(SIGINT);
    EXPECT_EQ(p.wait(), 130);
    EXPECT_EQ(p.out.find("result"), std::string::npos);
}

// Builds `times` copies of the text end to end; it is used to make very deep or very long files.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Every usage or file error must exit with status 2, write nothing to stdout and write exactly one
// line to stderr.
TEST(CliRun, UsageAndFileErrorsExitWith2AndOneLineSayingWhatToDo) {
    const auto path = write_workflow("ok.txt", "Type:x\n");
    // Neither a pipe without a writer nor an endless device may keep the program waiting.
    const auto fifo = std::filesystem::path(path).parent_path() / "flow.fifo";
    std::filesystem::remove(fifo);
    // A FIFO with no writer would block a plain open, so it must be refused as not a regular file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = write_workflow("huge.txt", "");
    // One byte past 64 MiB, the smallest size above the limit.
    std::filesystem::resize_file(huge, (64u << 20) + 1);
    const auto deep =
        write_workflow("deep.txt", "HardwareID: 1\n" + repeated("Loop multiple times 1 {\n", 40'000) +
                                       repeated("}\n", 40'000));
    // The value starts at 10 bytes and is doubled 40 times. After 21 doublings it holds 10 × 2^21
    // bytes, which is past 16 MB, so the run is refused long before the last doubling.
    const auto doubling = write_workflow(
        "doubling.txt",
        "Assign {{~v~}} = 0123456789\n" +
            repeated("Assign {{~v~}} = {{~v~}}{{~v~}}\nAssign {{~v~}} = {{~v~}}{{~v~}}\n", 20));
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"run"}, "give the workflow file"},
        {{"run", "--dry-run", "/nonexistent/flow.txt"}, "Check the path"},
        {{"run", "--dry-run", std::filesystem::path(path).parent_path().string()}, "is a folder"},
        {{"run", "--dry-run", "--pause", "abc", path}, "--pause needs a number of seconds"},
        {{"run", "--dry-run", "--pause", "-1", path}, "--pause needs a number of seconds"},
        {{"run", "--dry-run", "--pause", "0.5", "--no-pause", path}, "either --pause S or --no-pause"},
        {{"run", "--dry-run", "--type-interval", path}, "--type-interval needs a number of seconds"},
        {{"run", "--dry-run", "--speed", "2", path}, "unknown option '--speed'"},
        {{"run", "--dry-run", path, path}, "one workflow file only"},
        {{"run", "--dry-run", "/dev/zero"}, "not a regular file"},
        {{"run", "--dry-run", fifo.string()}, "not a regular file"},
        {{"check", fifo.string()}, "not a regular file"},
        {{"run", "--dry-run", huge}, "larger than 64 MB"},
        {{"run", "--dry-run", deep}, "Line 202 opens a block nested more than 200 deep"},
        {{"run", deep}, "Line 202 opens a block nested more than 200 deep"},
        {{"run", "--dry-run", doubling}, "grew past 16 MB"},
        {{"check"}, "give the workflow file"},
        {{"check", "--xml", path}, "unknown option '--xml'"},
        {{"check", "--json=x", path}, "unknown option '--json=x'"},
        {{"nonsense"}, "unknown command"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const auto r = run_cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Each subcommand's help starts with its usage line and describes the exit statuses, and the
// top-level help lists both commands.
TEST(CliRun, HelpAndVersion) {
    for (const char* command : {"run", "check"}) {
        const auto r = run_cli({command, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind(std::string("Usage: pemiko-cli ") + command, 0), 0u) << r.out;
        EXPECT_NE(r.out.find("Exit status"), std::string::npos);
    }
    const auto top = run_cli({"--help"});
    EXPECT_NE(top.out.find("run "), std::string::npos);
    EXPECT_NE(top.out.find("check "), std::string::npos);
    EXPECT_EQ(run_cli({"--version"}).out, "Pemiko 2021.4\n");
}

}  // namespace
}  // namespace pemiko
