/*
 * Checks block_structure_of, which gives every line's block end in one pass, against
 * block_end_index asked line by line. It also checks that too_deep names the first header that
 * nests past kMaxBlockDepth.
 */
#include "core/block_structure.h"

#include <gtest/gtest.h>

#include "core/line_language.h"

namespace pemiko {
namespace {

TEST(BlockStructure, EndsAgreeWithBlockEndIndexLineByLine) {
    const std::vector<std::string> lines = {
        "}",  // closes nothing
        "Loop multiple times 2 {",
        "If {{~a~}} Equals ~1~ {",
        "Type:x",
        "}",
        "#Loop forever {",
        "Loop forever {",
        "}",
        "}",
        "If {{~b~}} Equals ~1~ {",  // never closed
        "Loop multiple times 3 {",
        "}",
    };
    const BlockStructure s = block_structure_of(lines);
    ASSERT_EQ(s.ends.size(), lines.size());
    for (long i = 0; i < static_cast<long>(lines.size()); ++i)
        EXPECT_EQ(s.ends[i], block_end_index(lines, i)) << i;
    EXPECT_FALSE(s.too_deep);
}

TEST(BlockStructure, FindsTheFirstHeaderPastTheDepthLimit) {
    std::vector<std::string> lines(kMaxBlockDepth, "If {{~a~}} Equals ~1~ {");
    EXPECT_FALSE(block_structure_of(lines).too_deep);
    lines.push_back("}");
    lines.push_back("Loop forever {");  // depth 200 again
    EXPECT_FALSE(block_structure_of(lines).too_deep);
    // The first of these two headers comes after kMaxBlockDepth headers and one closing line, at
    // index kMaxBlockDepth + 2. It opens level kMaxBlockDepth + 1, so it is the one too_deep
    // reports.
    lines.push_back("Loop forever {");
    lines.push_back("Loop forever {");
    EXPECT_EQ(block_structure_of(lines).too_deep, kMaxBlockDepth + 2);
}

}  // namespace
}  // namespace pemiko
