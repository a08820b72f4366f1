/*
 * Tests the recent workflows list: reading it from a text file, writing it back, and the changes
 * made when a workflow is opened, removed or renamed. Paths are compared as exact text, so letter
 * case makes them distinct.
 */
#include "core/recent_list.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace pemiko {
namespace {

using Paths = std::vector<std::string>;
using test_support::read_bytes;
using test_support::TempFolder;
using test_support::write_bytes;

TEST(RecentList, ReadRemovesLineEndsAndDuplicates) {
    TempFolder folder;
    const auto file = folder / "recent_workflows.txt";
    // Lines may end in "\r\n", "\n" or "\r". The first copy of each path is kept in order, and
    // /f/a.txt differs from /f/A.txt.
    write_bytes(file, "/f/A.txt\r\n/f/B.txt\n/f/A.txt\r/f/a.txt\r\n/f/B.txt");
    EXPECT_EQ(read_recent_list(file), (Paths{"/f/A.txt", "/f/B.txt", "/f/a.txt"}));
}

TEST(RecentList, AMillionLinesAreReadWithoutQuadraticDeduplication) {
    TempFolder folder;
    const auto file = folder / "recent_workflows.txt";
    std::string text;
    // Each of 500,000 paths appears twice, and the first occurrences keep their order.
    for (int i = 0; i < 1'000'000; ++i) text += "/f/" + std::to_string(i % 500'000) + ".txt\r\n";
    write_bytes(file, text);
    const Paths read = read_recent_list(file);
    ASSERT_EQ(read.size(), 500'000u);
    EXPECT_EQ(read.front(), "/f/0.txt");
    EXPECT_EQ(read.back(), "/f/499999.txt");
}

TEST(RecentList, MissingFileIsCreatedEmpty) {
    TempFolder folder;
    const auto file = folder / "recent_workflows.txt";
    EXPECT_TRUE(read_recent_list(file).empty());
    // Reading a missing file creates it with no content.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(read_bytes(file), "");
}

TEST(RecentList, FileKeepsTheFirstTwentyDistinctPaths) {
    TempFolder folder;
    const auto file = folder / "recent_workflows.txt";
    Paths list;
    for (int i = 0; i < 25; ++i) list.push_back("/f/" + std::to_string(i) + ".txt");
    // A second /f/0.txt makes 26 entries with 25 distinct paths. The file keeps the first 20
    // distinct ones, each ending in "\r\n", and an empty list writes an empty file.
    list.insert(list.begin() + 1, "/f/0.txt");
    write_recent_list(file, list);
    std::string expected;
    for (int i = 0; i < 20; ++i) expected += "/f/" + std::to_string(i) + ".txt\r\n";
    EXPECT_EQ(read_bytes(file), expected);
    EXPECT_EQ(read_recent_list(file).size(), 20u);

    write_recent_list(file, {});
    EXPECT_EQ(read_bytes(file), "");
}

TEST(RecentList, Changes) {
    const Paths list = {"/f/A.txt", "/f/B.txt", "/f/C.txt"};
    // Opening the same workflow again keeps one entry, at the front.
    EXPECT_EQ(with_path_at_front(list, "/f/B.txt"), (Paths{"/f/B.txt", "/f/A.txt", "/f/C.txt"}));
    // A path not yet listed is added at the front. For a rename below, every copy of the old path
    // goes and the new one comes first.
    EXPECT_EQ(with_path_at_front(list, "/f/D.txt"), (Paths{"/f/D.txt", "/f/A.txt", "/f/B.txt", "/f/C.txt"}));
    EXPECT_EQ(with_path_at_front({}, "/f/A.txt"), (Paths{"/f/A.txt"}));
    EXPECT_EQ(without_path(list, "/f/B.txt"), (Paths{"/f/A.txt", "/f/C.txt"}));
    EXPECT_EQ(without_path(list, "/f/b.txt"), list);  // exact texts, letter case included
    // Renaming Test to Demo: the new path first, the old one gone.
    EXPECT_EQ(with_path_renamed({"/f/A.txt", "/f/Test.txt", "/f/Test.txt"}, "/f/Test.txt", "/f/Demo.txt"),
              (Paths{"/f/Demo.txt", "/f/A.txt"}));
    EXPECT_EQ(recent_list_path("data/"), std::filesystem::path("data/recent_workflows.txt"));
}

}  // namespace
}  // namespace pemiko
