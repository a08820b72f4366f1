#include <gtest/gtest.h>
#include <windows.h>

#include "core/atomic_file.h"
#include "core/atomic_file_checks.h"
#include "core/temp_folder.h"

namespace pemiko {
namespace {

using test_support::expect_old_content_kept;
using test_support::failed_save_message;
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
    const std::string message = failed_save_message(target, "new content");
    CloseHandle(other);
    expect_old_content_kept(message, folder, target, "old content");

    write_file_atomically(target, "new content");
    EXPECT_EQ(read_bytes(target), "new content");
}

}  // namespace
}  // namespace pemiko
