// `pemiko-cli check`: the readers' view of every line and the problems to fix.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_process.h"

namespace pemiko {
namespace {

using testing::run_cli;
using testing::write_workflow;

TEST(CliCheck, JsonGivesOneObjectPerLineWithBothReadings) {
    const auto path = write_workflow("check.txt",
                                     "HardwareID: 1\n"
                                     "Left-mouse click at (284, 531)\n"
                                     "\n"
                                     "Loop multiple times 0 {\n"
                                     "Key entr tap\n"
                                     "}\n"
                                     "}\n"
                                     "what is this\n"
                                     "If {{~a~}} equals ~1~ {\n");
    const auto r = run_cli({"check", "--json", path});
    EXPECT_EQ(r.status, 1);
    std::istringstream in(r.out);
    std::vector<nlohmann::json> rows;
    // The output is JSON Lines, so each stdout line is parsed as one object.
    for (std::string line; std::getline(in, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 8u);
    struct Expected {
        int line;
        const char* engine;
        const char* editor;
        std::size_t problems;
    };
    const Expected expected[] = {
        {2, "mouse-button", "Mouse button", 0},
        {3, "empty", "empty", 0},
        {4, "loop", "Loop", 1},
        {5, "key", "", 1},
        {6, "none", "closing", 0},
        {7, "none", "closing", 1},
        {8, "none", "", 1},
        {9, "conditional", "Conditional", 1},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].dump());
        EXPECT_EQ(rows[i]["line"], expected[i].line);
        EXPECT_EQ(rows[i]["engine"], expected[i].engine);
        EXPECT_EQ(rows[i]["editor"], expected[i].editor);
        EXPECT_EQ(rows[i]["problems"].size(), expected[i].problems);
    }
    EXPECT_EQ(rows[0]["text"], "Left-mouse click at (284, 531)");
    // Checks that the first object begins with "line" and then "text", so the key order of the
    // output is fixed, not only its values.
    EXPECT_EQ(r.out.rfind("{\"line\":2,\"text\":", 0), 0u);
}

// This file has no header, and its one unknown key name gives status 1 and the singular "1 problem
// found.". The good file mixes CRLF endings with a last line that has no end, and it still passes
// with status 0.
TEST(CliCheck, HumanOutputNamesLineKindAndProblemInPlainWords) {
    const auto bad = write_workflow("bad.txt", "Type:hello\nKey entr tap\n");
    auto r = run_cli({"check", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("    2  key"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("problem: The key name \"entr\" is not in the key tables"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("1 problem found."), std::string::npos) << r.out;

    const auto good = write_workflow("good.txt", "Type:hello\r\nWait 0.5\r\nKey Enter Tap");
    r = run_cli({"check", good});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("No problems found."), std::string::npos);
    EXPECT_NE(r.out.find("    3  key           Special key    Key Enter Tap"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace pemiko
