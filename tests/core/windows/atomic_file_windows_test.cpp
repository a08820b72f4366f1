#include <gtest/gtest.h>
#include <windows.h>

#include "core/atomic_file.h"
#include "core/temp_folder.h"

namespace pemiko {
namespace {

using test_support::file_count;
using test_support::read_bytes;
using test_support::TempFolder;
using test_support::write_bytes;

// Another program holding the file open without letting it be replaced: the save fails, says
// so, and leaves the old content and no temporary file behind.
TEST(AtomicFileWindows, TargetHeldOpenByAnotherProgramKeepsOldContent) {
    TempFolder folder;
    const auto target = folder / "flow.txt";
    write_bytes(target, "old content");
    const HANDLE other =
        CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    std::string message;
    try {
        write_file_atomically(target, "new content");
    } catch (const FileError& e) {
        message = e.what();
    }
    CloseHandle(other);
    EXPECT_NE(message.find("Could not save"), std::string::npos) << message;
    EXPECT_NE(message.find("previous content of the file was kept"), std::string::npos) << message;
    EXPECT_EQ(read_bytes(target), "old content");
    EXPECT_EQ(file_count(folder.path()), 1);

    write_file_atomically(target, "new content");
    EXPECT_EQ(read_bytes(target), "new content");
}

}  // namespace
}  // namespace pemiko
