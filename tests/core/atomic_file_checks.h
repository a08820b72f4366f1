#pragma once
// What every failed save must leave behind, whatever made it fail.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/temp_folder.h"

namespace pemiko::test_support {

// The error of a save that the caller has made fail; "" when it did not fail.
inline std::string failed_save_message(const std::filesystem::path& target, const std::string& content) {
    try {
        write_file_atomically(target, content);
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

// The failed save said so and that the old content was kept; `target` in `folder` still holds
// `old_content`, and no temporary file is left beside it.
inline void expect_old_content_kept(const std::string& message, const TempFolder& folder,
                                    const std::filesystem::path& target, const std::string& old_content) {
    EXPECT_NE(message.find("Could not save"), std::string::npos) << message;
    EXPECT_NE(message.find("previous content of the file was kept"), std::string::npos) << message;
    EXPECT_EQ(read_bytes(target), old_content);
    EXPECT_EQ(file_count(folder.path()), 1);
}

}  // namespace pemiko::test_support
