// Writes that only POSIX systems can make fail on purpose, or whose permissions they keep.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/atomic_file.h"
#include "core/atomic_file_checks.h"
#include "core/temp_folder.h"

namespace pemiko {
namespace {

using test_support::expect_old_content_kept;
using test_support::failed_save_message;
using test_support::file_count;
using test_support::read_bytes;
using test_support::TempFolder;
using test_support::write_bytes;

// The target is made readable and writable by its owner only, and the replacement must end up with
// the same bits.
TEST(AtomicFile, KeepsThePermissionsOfTheReplacedFile) {
    TempFolder folder;
    const auto target = folder / "flow.txt";
    write_bytes(target, "old");
    std::filesystem::permissions(target,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    write_file_atomically(target, "new");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A write that runs out of space (here: a file size limit) must leave the old content whole.
TEST(AtomicFile, FailedWriteKeepsOldContentAndReportsIt) {
    TempFolder folder;
    const auto target = folder / "settings.json";
    write_bytes(target, "old content");

    // SIGXFSZ is ignored so that writing past the limit makes the write fail with an error instead
    // of ending the test process. The 16 byte limit is far below the 4096 bytes saved.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string message = failed_save_message(target, std::string(4096, 'x'));
    // The limit and the handler are restored before the checks, so later writes in this process
    // are not cut short.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
    expect_old_content_kept(message, folder, target, "old content");
}

TEST(AtomicFile, SavingThroughASymbolicLinkReplacesTheFileItPointsTo) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "real");
    const auto real = folder / "real" / "flow.txt";
    write_bytes(real, "old");
    struct Case {
        std::filesystem::path link;
        std::filesystem::path points_to;
    };
    // The three links reach the real file by absolute path, by relative path, and through the
    // relative link made in the previous case, so the order of the cases matters.
    const Case cases[] = {
        {folder / "absolute.txt", real},
        {folder / "relative.txt", "real/flow.txt"},
        {folder / "chain.txt", "relative.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.string());
        std::filesystem::create_symlink(c.points_to, c.link);
        write_file_atomically(c.link, "new through " + c.link.filename().string());
        // The link itself must survive as a link, and the real folder must hold just the one file,
        // with no temporary left beside it.
        EXPECT_TRUE(std::filesystem::is_symlink(c.link));
        EXPECT_EQ(read_bytes(real), "new through " + c.link.filename().string());
        EXPECT_EQ(file_count(folder / "real"), 1);
    }
}

TEST(AtomicFile, ASaveRemovesTemporaryFilesOfProcessesThatAreGone) {
    TempFolder folder;
    // A process that has ended: its number is free again.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // Temporary names carry a process number and two further numbers after "tmp-". The one with
    // this process's number stays because that process is alive, and "notes.tmp-1-2", with only
    // two numbers, is left alone.
    const std::string stale = "flow.txt.tmp-" + std::to_string(gone) + "-0-123";
    const std::string live = "flow.txt.tmp-" + std::to_string(getpid()) + "-7-456";
    const std::string other = "notes.tmp-1-2";
    for (const auto& name : {stale, live, other}) write_bytes(folder / name, "x");

    // Saving a different file in the same folder is enough to trigger the cleanup.
    write_file_atomically(folder / "other.txt", "saved");
    EXPECT_FALSE(std::filesystem::exists(folder / stale));
    EXPECT_TRUE(std::filesystem::exists(folder / live));
    EXPECT_TRUE(std::filesystem::exists(folder / other));
}

}  // namespace
}  // namespace pemiko
