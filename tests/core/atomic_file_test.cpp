/*
 * Checks the atomic save and the exact-bytes read. A second save replaces the content byte for
 * byte and leaves only the target file. A save into a missing folder throws FileError. A read
 * returns the stored bytes, returns nullopt for a missing file and throws for a folder.
 */
#include "core/atomic_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace pemiko {
namespace {

using test_support::file_count;
using test_support::read_bytes;
using test_support::TempFolder;
using test_support::write_bytes;

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto target = folder / "flow.txt";
    write_file_atomically(target, "first\r\n");
    // The length 4 is passed because the literal holds a NUL byte, where a plain C string would
    // end.
    write_file_atomically(target, std::string("a\0b\xff", 4));
    EXPECT_EQ(read_bytes(target), std::string("a\0b\xff", 4));
    EXPECT_EQ(file_count(folder.path()), 1);
}

TEST(AtomicFile, MissingFolderIsReported) {
    TempFolder folder;
    EXPECT_THROW(write_file_atomically(folder / "absent/flow.txt", "x"), FileError);
}

TEST(AtomicFile, ReadGivesExactBytesOrNothingForAMissingFile) {
    TempFolder folder;
    write_bytes(folder / "a", std::string("x\r\ny\rz\n\xc3", 8));
    EXPECT_EQ(read_file_bytes(folder / "a"), std::string("x\r\ny\rz\n\xc3", 8));
    EXPECT_EQ(read_file_bytes(folder / "missing"), std::nullopt);
    EXPECT_THROW(read_file_bytes(folder.path()), FileError);
}

}  // namespace
}  // namespace pemiko
