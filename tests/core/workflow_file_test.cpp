/*
 * Tests the workflow file layer: splitting raw bytes into lines, writing the "HardwareID:" header
 * with CRLF endings, reading and saving files byte for byte, separating the header from the
 * command lines, and turning names into folder paths. Reading goes through read_workflow_file and
 * then split_header, and saving goes through write_workflow_file, so the round-trip test checks
 * both directions together. Names are checked in three steps: the name taken from a path, the
 * capitalisation of a typed name, and the refusal of names that are reserved or could lead out of
 * the workflow folder.
 */
#include "core/workflow_file.h"

#include <gtest/gtest.h>

#include <climits>

#include "temp_folder.h"

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;
using test_support::read_bytes;
using test_support::TempFolder;
using test_support::write_bytes;

// A lone CR, a lone LF and a CRLF each end one line, and a final line end adds no empty line. So
// "a\r\r\nb" is a CR followed by a CRLF, which gives an empty middle line, and "\n\r" also counts
// as two line ends.
TEST(WorkflowFile, EveryKindOfLineEndEndsALine) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"x\r\ny\nz\rw", {"x", "y", "z", "w"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

// Even an empty workflow is written as the header line alone, and each line, empty ones included,
// gets its own CRLF.
TEST(WorkflowFile, WritesHeaderAndCrLfAfterEveryLine) {
    EXPECT_EQ(workflow_file_text(17757, {}), "HardwareID: 17757\r\n");
    EXPECT_EQ(workflow_file_text(17757, {"Wait 0.5", "", "Key Enter Tap"}),
              "HardwareID: 17757\r\nWait 0.5\r\n\r\nKey Enter Tap\r\n");
}

TEST(WorkflowFile, BytesSurviveAReadAndASaveUnchanged) {
    // Whatever the system's code page makes of them, the bytes of a file come back unchanged.
    TempFolder folder;
    const auto path = folder / "Bytes.txt";
    // The content mixes broken multibyte sequences, a NUL inside a line, an empty line, and
    // trailing spaces and a tab. That makes six lines after the header, and saving them must give
    // back exactly the same bytes.
    const std::string on_disk = std::string("HardwareID: 17757\r\n") + "Type:caf\xc3\xa9\r\n" +
                                "Type:\xff\xfe broken \xc3\r\n" + std::string("Type:nul\0inside", 15) + "\r\n" +
                                "\r\n" + "Type:\xe2\x82\r\n" + "  indented\t\r\n";
    write_bytes(path, on_disk);
    const auto content = split_header(read_workflow_file(path));
    EXPECT_EQ(content.hardware_id, 17757);
    ASSERT_EQ(content.lines.size(), 6u);
    EXPECT_EQ(content.lines[2], std::string("Type:nul\0inside", 15));
    EXPECT_EQ(content.lines[3], "");
    EXPECT_EQ(content.lines[5], "  indented\t");
    write_workflow_file(path, 17757, content.lines);
    EXPECT_EQ(read_bytes(path), on_disk);
}

// Reading a path that does not exist leaves a zero-byte file there and returns no lines.
TEST(WorkflowFile, MissingFileIsCreatedEmpty) {
    TempFolder folder;
    const auto path = folder / "New.txt";
    EXPECT_TRUE(read_workflow_file(path).empty());
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// The first line is the header when its first word contains "hardware" in any case. The ID is the
// first run of digits after that word, with leading zeros dropped, and a number too big for long
// long is clamped to LLONG_MAX.
TEST(WorkflowFile, HeaderRecognition) {
    const struct {
        Lines file;
        bool had_header;
        std::optional<long long> id;
        Lines lines;
    } cases[] = {
        {{"HardwareID: 17757", "Wait 1", "Wait 2", "Wait 3"}, true, 17757, {"Wait 1", "Wait 2", "Wait 3"}},
        {{"HardwareID: 17757"}, true, 17757, {}},
        {{"  hardwareid:17700 then 12"}, true, 17700, {}},
        {{"MyHARDWARE=0042x"}, true, 42, {}},
        {{"HardwareID: 12 34"}, true, 12, {}},
        // A header without a digit is still no command: removed, and the workflow has no ID.
        {{"HardwareID:", "Wait 1"}, true, std::nullopt, {"Wait 1"}},
        // The word must be the first one.
        {{"The hardware 17757", "Wait 1"}, false, std::nullopt, {"The hardware 17757", "Wait 1"}},
        {{"Wait 1", "HardwareID: 17757"}, false, std::nullopt, {"Wait 1", "HardwareID: 17757"}},
        {{"", "Wait 1"}, false, std::nullopt, {"", "Wait 1"}},
        {{}, false, std::nullopt, {}},
        {{"HardwareID: 99999999999999999999999999"}, true, LLONG_MAX, {}},
    };
    for (const auto& c : cases) {
        const auto content = split_header(c.file);
        SCOPED_TRACE(c.file.empty() ? "(no lines)" : c.file.front());
        EXPECT_EQ(content.had_header, c.had_header);
        EXPECT_EQ(content.hardware_id, c.id);
        EXPECT_EQ(content.lines, c.lines);
    }
}

// Both slash and backslash separate folders, and only a final lower-case ".txt" is removed from
// the name.
TEST(WorkflowFile, NameOfAnOpenedFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Flows\\Daily report.txt", "Daily report"},
        {"/home/tomas/flows/My report.txt", "My report"},
        {"mixed/sep\\Last.txt", "Last"},
        {"Plain.txt", "Plain"},
        {"/flows/Upper.TXT", "Upper.TXT"},  // the extension is compared with its case
        {"/flows/notes.txt.bak", "notes.txt.bak"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(workflow_name_of_path(path), name) << path;
    EXPECT_TRUE(has_workflow_extension("/flows/A.txt"));
    EXPECT_FALSE(has_workflow_extension("/flows/A.TXT"));
    // A file called just ".txt" has no name before the extension, so it is not taken as a
    // workflow.
    EXPECT_FALSE(has_workflow_extension("/flows/.txt"));
}

TEST(WorkflowFile, TypedNamesAreCapitalised) {
    // The first letter is upper-cased and every other one is lowered, so "my Report" becomes "My
    // report".
    EXPECT_EQ(capitalised_workflow_name("my Report"), "My report");
    EXPECT_EQ(capitalised_workflow_name("\xc3\xa9t\xc3\x89"), "\xc3\x89t\xc3\xa9");
}

// Reserved device names are refused in any case, with an extension or with a trailing space.
// Longer words that only start with them, such as "Console" or "Com10", are accepted.
TEST(WorkflowFile, NamesThatCouldLeaveTheFolderAreRefused) {
    const std::string good[] = {"My report", "a..b", "Report.v2",        "Console",
                                "Com10",     "Lpt0", "\xc3\x89t\xc3\xa9"};
    for (const auto& name : good) EXPECT_TRUE(is_valid_workflow_name(name)) << name;
    const std::string bad[] = {"",       "   ", "..",         ".",    "...",  "../up", "sub/dir", "sub\\dir",
                               "C:name", "a*",  "a?",         "a\"b", "<a",   "a>",    "a|b",     "tab\tname",
                               "CON",    "con", "Nul.backup", "com1", "LPT9", "Aux "};
    for (const auto& name : bad) {
        const auto problem = workflow_name_problem(name);
        EXPECT_FALSE(problem.empty()) << name;
    }
    EXPECT_EQ(workflow_name_problem("a/b"),
              "A workflow name cannot contain any of the characters \\ / : * ? \" < > |.");
}

TEST(WorkflowFile, PathInTheWorkflowFolder) {
    EXPECT_EQ(workflow_path_in("/home/tomas/flows", "My report"),
              std::filesystem::path("/home/tomas/flows/My report.txt"));
}

}  // namespace
}  // namespace pemiko
