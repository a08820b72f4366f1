/*
 * Tests check_workflow, which takes a workflow's lines, the number of the first line and the
 * desktop's screen rectangles. It returns one LineCheck per line, holding its problem messages and
 * the kind of line the engine and the editor each read. Messages are matched by their opening
 * words or by a phrase, so rewording a message means changing the expectations here.
 */
#include "core/workflow_check.h"

#include <gtest/gtest.h>

#include "core/block_structure.h"
#include "core/interpreter.h"

namespace pemiko {
namespace {

// The problems of each line, by the first words that name them.
std::vector<std::vector<std::string>> problem_starts(const std::vector<LineCheck>& checks) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : checks) {
        std::vector<std::string> starts;
        // Keeps each message up to its second space, so one beginning "The key ..." gives "The
        // key". A message with fewer than two spaces is kept whole, because find then returns npos
        // and substr takes everything.
        for (const auto& p : c.problems) starts.push_back(p.substr(0, p.find(' ', p.find(' ') + 1)));
        out.push_back(starts);
    }
    return out;
}

TEST(WorkflowCheck, ReportsWhatAUserShouldFix) {
    const std::vector<std::string> lines = {
        "Left-mouse click at (284, 531)",        // 2
        "Blah blah",                             // 3: nothing reads it
        "Key entr tap",                          // 4: unknown key
        "Hotkey ctrl + shfit",                   // 5
        "Loop multiple times 0 {",               // 6: never iterates
        "}",                                     // 7
        "}",                                     // 8: superfluous
        "Mouse-move to (5000, 20)",              // 9: outside the desktop
        "If {{~x~}} equals ~1~ {",               // 10: never closed
        "Loop for each row in table [A`'`B] {",  // 11: no rows
        "}",                                     // 12
        "Key enter",                             // 13: no action
        "Left-mouse at (1, 1)",                  // 14: no action
        "If {{~x~}} ~1~ {",                      // 15: no operation, never closed
        "Loop forever {",                        // 16: fine, closed below
        "Type:ok",
        "}",
    };
    // The first line is numbered 2, so the numbers run from 2 to 18 while the vector index starts
    // at 0, and the comments in the list give those numbers. The desktop is a single 1920 by 1080
    // screen, which is why x 5000 is outside it.
    const auto checks = check_workflow(lines, 2, {{0, 0, 1920, 1080}});
    ASSERT_EQ(checks.size(), lines.size());
    EXPECT_EQ(checks[0].line_number, 2);
    EXPECT_EQ(checks.back().line_number, 18);
    // A line can carry two problems, as the If without an operation does, being malformed and also
    // never closed.
    const std::vector<std::vector<std::string>> expected = {
        {},
        {"Neither the"},
        {"The key"},
        {"The key"},
        {"The loop's"},
        {},
        {"This \"}\""},
        {"The point"},
        {"This block"},
        {"The loop's"},
        {},
        {"The line"},
        {"The mouse"},
        {"The condition", "This block"},
        {},
        {},
        {},
    };
    EXPECT_EQ(problem_starts(checks), expected);
    // The unknown key is quoted as the user typed it.
    EXPECT_NE(checks[3].problems[0].find("\"shfit\""), std::string::npos);
    EXPECT_EQ(checks[0].engine, EngineKind::MouseButton);
    EXPECT_EQ(checks[0].editor, EditorKind::MouseButton);
    // A superfluous closing line is still read as a closing line by the editor, while the engine
    // reads nothing from it.
    EXPECT_EQ(checks[6].engine, EngineKind::None);
    EXPECT_EQ(checks[6].editor, EditorKind::Closing);
}

TEST(WorkflowCheck, RecordedMiddleButtonLinesAreReadByBoth) {
    const auto checks = check_workflow({"Middle-mouse click at (500, 500)", "Middle-mouse at (1, 1)"}, 1, {});
    EXPECT_TRUE(checks[0].problems.empty());
    EXPECT_EQ(checks[0].engine, EngineKind::MouseButton);
    EXPECT_EQ(checks[0].editor, EditorKind::MouseButton);
    ASSERT_EQ(checks[1].problems.size(), 1u);
    // rfind from position 0 returns 0 only when the message starts with the given text, so this is
    // a starts-with check.
    EXPECT_EQ(checks[1].problems[0].rfind("The mouse line has no action word", 0), 0u);
}

// With no screens given, points are not checked. With a screen to the left of the main one, x -5
// lies inside it, while x 2000 lies past the right edge of both screens.
TEST(WorkflowCheck, PointsAreCheckedOnlyAgainstAKnownDesktop) {
    const std::vector<std::string> lines = {"Double-click at (-5, 10)", "Triple-click at (2000, 10)"};
    EXPECT_TRUE(check_workflow(lines, 1, {})[0].problems.empty());
    const auto two_screens = check_workflow(lines, 1, {{-1280, 0, 1280, 1024}, {0, 0, 1920, 1080}});
    EXPECT_TRUE(two_screens[0].problems.empty());
    EXPECT_EQ(two_screens[1].problems.size(), 1u);
}

// A header commented out with # opens no block, so no missing closing line is reported. A hotkey
// ending in + draws one problem naming the plus key.
TEST(WorkflowCheck, CommentedBlockHeadersNeedNoClosingLine) {
    const auto checks = check_workflow({"#Loop multiple times 3 {", "Hotkey ctrl + +"}, 1, {});
    EXPECT_TRUE(checks[0].problems.empty());
    ASSERT_EQ(checks[1].problems.size(), 1u);
    EXPECT_NE(checks[1].problems[0].find("plus key"), std::string::npos);
}

TEST(WorkflowCheck, WarnsAboutNumbersAndValuesNoRunCanMean) {
    struct Case {
        std::vector<std::string> lines;
        std::size_t line;  // the line that gets the problem
        std::string says;
    };
    // v0 holds 1500 characters and each Assign doubles the one before. v13 reaches 12,288,000
    // characters and v14 reaches 24,576,000, so index 14 is the first line over the limit.
    std::vector<std::string> doubling = {"Assign {{~v0~}} = " + std::string(1500, 'x')};
    for (int i = 1; i <= 40; ++i)
        doubling.push_back("Assign {{~v" + std::to_string(i) + "~}} = {{~v" + std::to_string(i - 1) +
                           "~}}{{~v" + std::to_string(i - 1) + "~}}");
    const Case cases[] = {
        {{"Wait 1e16"}, 0, "exponent"},
        {{"Loop multiple times 2E3 {", "}"}, 0, "exponent"},
        {{"Wait 90000"}, 0, "more than a day"},
        {{"Loop multiple times 999999999 {", "Type:x", "}"}, 0, "more than a million"},
        {{"Loop multiple times 100000000000000000000000 {", "}"}, 0, "more than a million"},
        {doubling, 14, "more than the 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front().substr(0, 40));
        const auto checks = check_workflow(c.lines, 1, {});
        ASSERT_EQ(checks[c.line].problems.size(), 1u);
        EXPECT_NE(checks[c.line].problems[0].find(c.says), std::string::npos) << checks[c.line].problems[0];
        // The streamed message is built only when the expectation fails, that is when problems is
        // not empty, so problems[0] is read only then.
        for (std::size_t i = 0; i < c.line; ++i)
            EXPECT_TRUE(checks[i].problems.empty()) << i << ": " << checks[i].problems[0];
    }
    // The limits are inclusive: a wait of exactly 86400 seconds and a million loops pass. An
    // exponent inside typed text is not read as a number. Only index 0 is checked, so the added
    // "}" matters only for the loop header.
    for (const char* fine : {"Wait 86400", "Wait 0.5", "Loop multiple times 1000000 {", "Type:1e5",
                             "Assign {{~a~}} = {{~b~}}{{~b~}}"}) {
        SCOPED_TRACE(fine);
        EXPECT_TRUE(check_workflow({fine, "}"}, 1, {})[0].problems.empty());
    }
}

TEST(WorkflowCheck, ReportsBlocksNestedDeeperThanARunAccepts) {
    // kMaxBlockDepth + 1 headers open one inside the next, then the same number of closing lines
    // close them all.
    std::vector<std::string> lines(kMaxBlockDepth + 1, "Loop multiple times 2 {");
    lines.insert(lines.end(), kMaxBlockDepth + 1, "}");
    auto checks = check_workflow(lines, 2, {});
    for (long i = 0; i < kMaxBlockDepth; ++i) EXPECT_TRUE(checks[i].problems.empty()) << i;
    ASSERT_EQ(checks[kMaxBlockDepth].problems.size(), 1u);
    EXPECT_EQ(checks[kMaxBlockDepth].problems[0].rfind("Line 202 opens a block nested more than 200 deep", 0),
              0u);

    // Dropping one header and its matching closing line leaves exactly kMaxBlockDepth levels,
    // which draw no problem, so the limit itself is allowed.
    lines.erase(lines.begin());
    lines.pop_back();
    checks = check_workflow(lines, 2, {});
    for (const auto& c : checks) EXPECT_TRUE(c.problems.empty()) << c.line_number;
}

}  // namespace
}  // namespace pemiko
