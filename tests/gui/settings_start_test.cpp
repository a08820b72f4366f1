/*
 * Tests the selection window's first start when settings.json is missing, cannot be parsed, or
 * names a folder that is gone. Each case expects any report box, then the question about the
 * default save folder, then a folder picker answered with the test's workflows folder, and checks
 * that the rewritten file names it. Death tests run the prompts in a re-executed child and check
 * that answering No, or cancelling the picker, ends it with exit code 0.
 */
#include <nlohmann/json.hpp>

#include "gui/settings_prompts.h"
#include "gui_test_support.h"

namespace pemiko::test {
namespace {

using FirstStartTest = ShellTest;

nlohmann::json settings_file(const fs::path& data) {
    // Parses the file as the program left it. A file that cannot be parsed makes the test fail
    // here.
    return nlohmann::json::parse(read_file(data / "settings.json"));
}

TEST_F(FirstStartTest, MissingSettingsAreReportedTheFolderIsAskedForAndTheFileWritten) {
    SelectionFrame* frame = nullptr;
    wxTEST_DIALOG(frame = new SelectionFrame(context),
                  ExpectMessage("Missing settings.json file", wxID_OK,
                                "The 'settings.json' file could not be located and has been reconstructed."),
                  ExpectMessage("Choose default save location", wxID_YES,
                                "Please select the default directory where Workflow files should be saved."),
                  ExpectFolder(workflows.string()));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->workflow_directory, workflows.string());
    EXPECT_EQ(settings_file(data).at("Workflow folder"), workflows.string());
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(FirstStartTest, CorruptSettingsAreRebuilt) {
    // Checks an empty file, a cut-off object and bytes that are not JSON. Each is reported as
    // corrupt and rebuilt.
    for (const char* content : {"", "{\"Workflow folder\": ", "\xff\xfe not json"}) {
        SCOPED_TRACE(content);
        write_file(data / "settings.json", content);
        SelectionFrame* frame = nullptr;
        wxTEST_DIALOG(
            frame = new SelectionFrame(context),
            ExpectMessage("Corrupt settings.json file", wxID_OK,
                          "The 'settings.json' file could not be decoded and has been reconstructed."),
            ExpectMessage("Choose default save location", wxID_YES), ExpectFolder(workflows.string()));
        EXPECT_EQ(settings_file(data).at("Workflow folder"), workflows.string());
        frame->Destroy();
        settle();
    }
}

TEST_F(FirstStartTest, AFolderThatNoLongerExistsIsAskedForAgain) {
    // The file parses, but its folder does not exist. Only the folder question is expected, with
    // no report box.
    write_file(data / "settings.json", "{\"Workflow folder\": " + json_path(root / "moved") + "}");
    wxTEST_DIALOG(new SelectionFrame(context), ExpectMessage("Choose default save location", wxID_YES),
                  ExpectFolder(workflows.string()));
    EXPECT_EQ(settings_file(data).at("Workflow folder"), workflows.string());
}

// Ending the program is real here: the prompts run in a re-executed child (with its own display
// connection) that must exit.
using FirstStartDeathTest = ShellTest;

TEST_F(FirstStartDeathTest, ExitInTheFolderPromptEndsTheProgram) {
    // The threadsafe style re-executes the test binary in the child, so the child gets its own
    // display connection.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            wxTEST_DIALOG(new SelectionFrame(context), ExpectMessage("Missing settings.json file", wxID_OK),
                          ExpectMessage("Choose default save location", wxID_NO));
            std::_Exit(3);  // not reached when Exit ends the program
        },
        testing::ExitedWithCode(0), "");
    // Checked in the parent after the child has exited: leaving at the prompt writes no file.
    EXPECT_FALSE(fs::exists(data / "settings.json")) << "nothing is written when the user leaves";
}

TEST_F(FirstStartDeathTest, CancellingTheFolderPickerEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            wxTEST_DIALOG(new SelectionFrame(context), ExpectMessage("Missing settings.json file", wxID_OK),
                          ExpectMessage("Choose default save location", wxID_YES), ExpectFolder(""));
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pemiko::test
