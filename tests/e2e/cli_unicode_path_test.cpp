// Workflows and recordings in a folder named outside ASCII (a user folder such as
// /home/zoë or C:\Users\Zoë), given on the command line.

#include <gtest/gtest.h>

#include "cli_process.h"

namespace pemiko {
namespace {

using testing::run_cli;
using testing::write_workflow;

const std::string kFolder = "Zo\xc3\xab \xe6\x9d\xb1\xe4\xba\xac/";  // Zoë 東京

TEST(CliUnicodePath, ReadsWorkflowsAndRecordingsFromTheFolder) {
    const std::string workflow =
        write_workflow(kFolder + "w.txt", "HardwareID: 1\r\nType:hello\r\nWait 0.5\r\n");
    const std::string recording = write_workflow(kFolder + "raw.txt", "Key h press\nKey h release\n");

    auto r = run_cli({"check", workflow});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("No problems found."), std::string::npos) << r.out;

    r = run_cli({"run", "--dry-run", workflow});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"op\":\"type\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"result\":\"Completed!\""), std::string::npos) << r.out;

    r = run_cli({"compile", recording});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Type:h\n");

    // A mistyped name is reported with the folder spelt as given.
    const std::string missing = (std::filesystem::path(workflow).parent_path() / "missing.txt").string();
    r = run_cli({"check", missing});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
}

}  // namespace
}  // namespace pemiko
