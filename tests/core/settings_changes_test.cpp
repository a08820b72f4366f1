/*
 * Tests how one setting edited in the preferences panel becomes a new Settings copy.
 * apply_setting_change converts the widget's value and takes the key's default when the value is
 * refused. It also asks again for the workflow folder through the scripted prompts when the stored
 * folder has gone. The file also pins how the folder label is shortened and which keys are
 * reported as needing a restart.
 */
#include "core/settings_changes.h"

#include <gtest/gtest.h>

#include "scripted_prompts.h"
#include "temp_folder.h"

namespace pemiko {
namespace {

using test_support::ScriptedPrompts;
using test_support::TempFolder;
namespace keys = setting_keys;

TEST(WorkflowFolderText, ShortensPathsLongerThanFortyFiveCharacters) {
    const std::string of45 = "/home/user/" + std::string(34, 'a');
    const std::string of46 = of45 + "b";
    ASSERT_EQ(of45.size(), 45u);
    EXPECT_EQ(workflow_folder_text(of45), of45);
    // Example: a path of 46 characters keeps its first 19 and its last 20 (from index 26), joined
    // by " ... ", for 44 characters in all.
    EXPECT_EQ(workflow_folder_text(of46), of46.substr(0, 19) + " ... " + of46.substr(26));
    EXPECT_EQ(workflow_folder_text(""), "");
    // Characters, not bytes: a path of 45 accented letters stays whole, and a longer one is not cut
    // inside a letter.
    std::string accents;
    for (int i = 0; i < 45; ++i) accents += "é";
    // The expected head and tail below are counted in letters, 19 and 20, the same split as the
    // ASCII case.
    EXPECT_EQ(workflow_folder_text(accents), accents);
    const std::string shortened = workflow_folder_text(accents + "é");
    std::string head, tail;
    for (int i = 0; i < 19; ++i) head += "é";
    for (int i = 0; i < 20; ++i) tail += "é";
    EXPECT_EQ(shortened, head + " ... " + tail);
}

class SettingChangeTest : public testing::Test {
protected:
    // Members are built in declaration order, so folder and prompts already exist when store is
    // built from them. start holds factory settings with the workflow folder pointed at that
    // existing temp folder.
    SettingChangeTest() : store{folder.path(), prompts} {
        start = factory_settings();
        start.set(keys::kWorkflowFolder, folder.path().string());
    }
    TempFolder folder;
    ScriptedPrompts prompts;
    SettingsStore store;
    Settings start;
};

TEST_F(SettingChangeTest, TextFromWidgetsIsConvertedAndRefusedValuesTakeTheDefault) {
    struct Case {
        std::string_view key;
        SettingValue typed;
        SettingValue held;
    };
    // The large-lines box keeps 15 and 150, but 1 and the emptied box are refused and become 100,
    // the default. A 0 in an execute-option box is refused and becomes that key's own default.
    const std::vector<Case> cases = {
        // the large-lines box on the way to 150, and emptied
        {keys::kLargeLinesNumber, std::string("1"), 100LL},
        {keys::kLargeLinesNumber, std::string("15"), 15LL},
        {keys::kLargeLinesNumber, std::string("150"), 150LL},
        {keys::kLargeLinesNumber, std::string(""), 100LL},
        // 0 in an execute-option box gives that key's default
        {keys::kExecutePauseBetweenCommands, std::string("0"), 1.0},
        {keys::kExecuteMouseCommandDuration, std::string("0"), 0.5},
        {keys::kIntervalBetweenTextCharacterOutputs, std::string("0"), 0.02},
        {keys::kIntervalBetweenTextCharacterOutputs, std::string("0.25"), 0.25},
        {keys::kRecordPauseOverDuration, std::string("abc"), 5.0},
        {keys::kNumberOfHotkeys, std::string("4"), 4LL},
        {keys::kFreezeMethod, std::string("Click or ctrl"), std::string("Click or ctrl")},
        {keys::kExecuteMouseCommandDurationChecked, false, false},
    };
    for (const Case& c : cases) {
        const Settings copy = apply_setting_change(start, c.key, c.typed, store);
        EXPECT_EQ(copy.value(c.key), c.held) << c.key;
    }
    // Every starting folder exists, and prompts has no script, so any folder question here would
    // fail the test.
    EXPECT_TRUE(prompts.folder_asks.empty());
}

TEST_F(SettingChangeTest, ChangingAndChangingBackGivesTheStartingCopy) {
    Settings copy = apply_setting_change(start, keys::kFreezeMethod, std::string("None"), store);
    EXPECT_NE(copy, start);
    copy = apply_setting_change(copy, keys::kFreezeMethod, std::string("Ctrl"), store);
    // "Ctrl" is the factory value, so setting it back gives a copy equal to start.
    EXPECT_EQ(copy, start);
}

TEST_F(SettingChangeTest, AVanishedWorkflowFolderAsksForANewOne) {
    TempFolder chosen;
    // The stored folder names a path that was never created, so changing an unrelated key is
    // expected to raise the folder question once and take the folder picked in the script.
    start.set(keys::kWorkflowFolder, (folder.path() / "gone").string());
    prompts = ScriptedPrompts::selecting(chosen.path().string());
    const Settings copy = apply_setting_change(start, keys::kFreezeMethod, std::string("Click"), store);
    EXPECT_EQ(copy.text(keys::kWorkflowFolder), chosen.path().string());
    EXPECT_EQ(copy.text(keys::kFreezeMethod), "Click");
    EXPECT_EQ(prompts.folder_asks.size(), 1u);
}

TEST(NeedsRestart, OnlyTheFiveKeysReadWhenWindowsOpen) {
    const Settings before = factory_settings();
    const std::vector<std::pair<std::string_view, SettingValue>> restart = {
        {keys::kNumberOfRecentWorkflowsDisplayed, 0LL},
        {keys::kWorkflowFolder, std::string("/elsewhere")},
        {keys::kNumberOfHotkeys, 4LL},
        {keys::kLargeLinesNumber, 150LL},
        {keys::kNotifications, std::string("Windows")},
    };
    const std::vector<std::pair<std::string_view, SettingValue>> no_restart = {
        {keys::kFreezeMethod, std::string("None")},
        {keys::kRecordMethod, std::string("Overwrite")},
        {keys::kRecordPauseOverDuration, 2.5},
        {keys::kExecutePauseBetweenCommandsChecked, false},
    };
    for (const auto& [key, value] : restart) {
        Settings after = before;
        after.set(key, value);
        // Each of the five keys in restart must be reported on its own; each key in no_restart
        // must not be.
        EXPECT_TRUE(needs_restart(before, after)) << key;
    }
    for (const auto& [key, value] : no_restart) {
        Settings after = before;
        after.set(key, value);
        EXPECT_FALSE(needs_restart(before, after)) << key;
    }
}

}  // namespace
}  // namespace pemiko
