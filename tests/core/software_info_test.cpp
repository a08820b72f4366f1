/*
 * Builds the software info with a data/ prefix and checks the key tables. It checks their sizes, a
 * few entries at fixed positions, and that all_keys starts with an empty name, then Backspace, and
 * ends with VolumeDown.
 */
#include "core/software_info.h"

#include <gtest/gtest.h>

namespace pemiko {

TEST(SoftwareInfo, KeyTablesHaveTheirSizesAndOrder) {
    // The prefix is put in front of file names, giving data/pemiko.ico as the icon.
    const auto s = SoftwareInfo::build("data/");
    EXPECT_EQ(s.icon, "data/pemiko.ico");
    EXPECT_EQ(s.special_keys.size(), 27u);
    EXPECT_EQ(s.media_keys.size(), 6u);
    EXPECT_EQ(s.function_keys.back(), "F12");
    ASSERT_EQ(s.alphanum_keys.size(), 68u);
    EXPECT_EQ(s.alphanum_keys[36], "!");
    EXPECT_EQ(s.alphanum_keys.back(), "~");
    ASSERT_EQ(s.all_keys.size(), 114u);
    EXPECT_EQ(s.all_keys.front(), "");
    EXPECT_EQ(s.all_keys[1], "Backspace");
    EXPECT_EQ(s.all_keys.back(), "VolumeDown");
    EXPECT_EQ(s.commands.size(), 14u);
    EXPECT_EQ(s.advanced_edit_guide_commands.size(), 10u);
}

}  // namespace pemiko
