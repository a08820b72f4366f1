/*
 * Tests the texts and the yes/no decisions the editor shows around a workflow: the long-workflow
 * warning, the hardware mismatch message, the detection of unsaved changes, and the missing,
 * rename and delete prompts. The hardware cases first run each file through split_header, so the
 * message is decided on the same lines and ID that reading a file gives.
 */
#include "core/workflow_messages.h"

#include <gtest/gtest.h>

#include "core/workflow_file.h"

namespace pemiko {
namespace {

TEST(WorkflowMessages, LongWorkflowCountsTheHeader) {
    // "Large lines number" 100: a header and 100 lines (101) asks, a header and 99 lines do not.
    EXPECT_TRUE(is_long_workflow(101, 100));
    // The check is strictly greater than the limit, so exactly 100 lines for a limit of 100 does
    // not ask.
    EXPECT_FALSE(is_long_workflow(100, 100));
    EXPECT_FALSE(is_long_workflow(0, 15));
    EXPECT_EQ(
        long_workflow_text("Daily report", 101, 100, "Pemiko"),
        "\"Daily report\" has 101 lines.\n\n"
        "Using loops and other tools is recommended to optimize workflows to less than 100 lines to maximize "
        "the speed and stability of Pemiko.\n\nContinue anyway?");
}

// The message appears only when there is at least one command line and the file's ID is either
// missing or different from the current one, here 17757.
TEST(WorkflowMessages, HardwareMessageFollowsTheHeader) {
    const struct {
        std::vector<std::string> file;
        bool shown;
    } cases[] = {
        {{"HardwareID: 17757", "Wait 1", "Wait 2", "Wait 3"}, false},
        {{"HardwareID: 17001", "Wait 1"}, true},
        {{"HardwareID: 17001"}, false},  // only a header: an empty editor, no message
        {{"Wait 1"}, true},              // no header: always another configuration
        {{"HardwareID:", "Wait 1"}, true},
        {{}, false},
    };
    for (const auto& c : cases) {
        const auto content = split_header(c.file);
        EXPECT_EQ(shows_hardware_message(content.lines, content.hardware_id, 17757), c.shown)
            << (c.file.empty() ? "" : c.file.front());
    }
}

// Lines are compared in order, so swapped lines count as a change, and a different name on its own
// also counts.
TEST(WorkflowMessages, UnsavedChanges) {
    const std::vector<std::string> saved = {"Wait 1", "Wait 2"};
    EXPECT_FALSE(has_unsaved_changes(saved, saved, "Test", "Test"));
    EXPECT_TRUE(has_unsaved_changes({"Wait 1"}, saved, "Test", "Test"));
    EXPECT_TRUE(has_unsaved_changes({"Wait 2", "Wait 1"}, saved, "Test", "Test"));
    EXPECT_TRUE(has_unsaved_changes(saved, saved, "Demo", "Test"));
}

TEST(WorkflowMessages, Texts) {
    EXPECT_EQ(
        missing_workflow_text("/f/A.txt"),
        "The recent workflow at '/f/A.txt' no longer exists.\nIt may have been renamed, moved, or deleted.");
    EXPECT_EQ(rename_workflow_message("Test"), "Enter Your New Name for \"Test\"");
    EXPECT_EQ(delete_workflow_question("Test"), "Would you like to delete \"Test\"?");
}

}  // namespace
}  // namespace pemiko
