/*
 * Tests validate_settings, which turns a JSON mapping or a Settings candidate into a complete
 * Settings value. Each of the fifteen keys from setting_descriptors is converted to its type and
 * checked against its options or range, and a refused value is replaced by the factory default.
 * The workflow folder is kept only when it names an existing directory; otherwise the folder
 * question is asked. The fixture's prompts carry no script, so a case that asks a question fails.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

namespace pemiko {
namespace {

using Json = nlohmann::ordered_json;
using test_support::ScriptedPrompts;
using test_support::TempFolder;
namespace keys = setting_keys;

class SettingsValidation : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder flows;
    ScriptedPrompts prompts;  // no script: any question fails the test
    // Declared after data and prompts so both exist when the store is built from them.
    SettingsStore store{data.path(), prompts};

    // A mapping holding a usable folder and one stored value.
    Settings validate_one(std::string_view key, const Json& stored) {
        // The folder entry comes first so only the key under test can be refused; when key is the
        // folder itself, the next line replaces it.
        Json mapping = {{std::string(keys::kWorkflowFolder), flows.path().string()}};
        mapping[std::string(key)] = stored;
        return validate_settings(mapping, store);
    }
};

TEST_F(SettingsValidation, DescriptorsListTheFifteenKeysInFileOrder) {
    const std::vector<std::string_view> file_order = {keys::kNumberOfRecentWorkflowsDisplayed,
                                                      keys::kWorkflowFolder,
                                                      keys::kFreezeMethod,
                                                      keys::kNumberOfHotkeys,
                                                      keys::kLargeLinesNumber,
                                                      keys::kNotifications,
                                                      keys::kRecordPause,
                                                      keys::kRecordPauseOverDuration,
                                                      keys::kRecordMethod,
                                                      keys::kExecutePauseBetweenCommands,
                                                      keys::kExecutePauseBetweenCommandsChecked,
                                                      keys::kExecuteMouseCommandDuration,
                                                      keys::kExecuteMouseCommandDurationChecked,
                                                      keys::kIntervalBetweenTextCharacterOutputs,
                                                      keys::kIntervalBetweenTextCharacterOutputsChecked};
    std::vector<std::string_view> listed;
    for (const auto& descriptor : setting_descriptors()) listed.push_back(descriptor.key);
    EXPECT_EQ(listed, file_order);
    // Each key has a field of its own: changing one field changes that key's value only.
    const SettingValue unusual[] = {7LL, std::string("x"), 9.5, false};
    for (const auto& descriptor : setting_descriptors()) {
        Settings changed;
        const SettingValue value = unusual[descriptor.field.index()];
        std::visit(
            [&](auto field) { changed.*field = std::get<std::decay_t<decltype(changed.*field)>>(value); },
            descriptor.field);
        for (const auto& other : setting_descriptors()) {
            // Only the changed descriptor may read back the new value, and every other key must
            // still read its factory default, which catches two keys sharing one field.
            const SettingValue expected = &other == &descriptor ? value : factory_settings().value(other.key);
            EXPECT_EQ(changed.value(other.key), expected)
                << descriptor.key << " changed, " << other.key << " read";
        }
    }
}

// Spot checks: a choice key lists its options in order, and a numeric key has none.
TEST_F(SettingsValidation, FactoryDefaults) {
    const auto& defaults = factory_settings();
    EXPECT_EQ(defaults.integer(keys::kLargeLinesNumber), 100);
    EXPECT_EQ(defaults.real(keys::kIntervalBetweenTextCharacterOutputs), 0.02);
    EXPECT_EQ(setting_possibilities(keys::kRecordPause),
              (std::vector<std::string>{"No pauses", "All pauses over 0.5", "Pauses over"}));
    EXPECT_TRUE(setting_possibilities(keys::kLargeLinesNumber).empty());
    // Every text default is one of its own options.
    for (const auto& descriptor : setting_descriptors()) {
        if (descriptor.options.empty()) continue;
        // A text default must pass its own rule, or every refused value would fall back to a value
        // that is itself refused.
        EXPECT_TRUE(is_acceptable_setting(descriptor.key, defaults.value(descriptor.key))) << descriptor.key;
    }
}

TEST_F(SettingsValidation, EveryConversionAndRule) {
    // Ranges shown by these cases: hotkeys keep 4 but refuse 5 (default 3), large lines run from
    // 15 to 200 (default 100), and recent workflows keep 0 but refuse 6 (default 3). Reals must be
    // finite and above zero.
    const struct {
        std::string_view key;
        Json stored;
        SettingValue expected;
    } cases[] = {
        // Choices with text options: any letter case, stored capitalised; anything else: default.
        {keys::kFreezeMethod, "CLICK OR CTRL", std::string("Click or ctrl")},
        {keys::kFreezeMethod, "click", std::string("Click")},
        {keys::kFreezeMethod, "none", std::string("None")},
        {keys::kFreezeMethod, "Sometimes", std::string("Ctrl")},
        {keys::kFreezeMethod, " Click", std::string("Ctrl")},
        {keys::kFreezeMethod, 5, std::string("Ctrl")},
        {keys::kNotifications, "windows", std::string("Windows")},
        {keys::kRecordPause, "all PAUSES over 0.5", std::string("All pauses over 0.5")},
        {keys::kRecordMethod, "OVERWRITE", std::string("Overwrite")},
        {keys::kRecordMethod, nullptr, std::string("Append")},
        // Integers: JSON integers, reals cut toward zero, texts of digits with a sign.
        {keys::kNumberOfHotkeys, "4", 4LL},
        {keys::kNumberOfHotkeys, "+4", 4LL},
        {keys::kNumberOfHotkeys, 5, 3LL},
        {keys::kNumberOfHotkeys, 2.9, 2LL},
        {keys::kNumberOfHotkeys, "4.0", 3LL},
        {keys::kNumberOfHotkeys, " 4", 3LL},
        {keys::kNumberOfHotkeys, true, 3LL},
        {keys::kNumberOfHotkeys, Json::array({4}), 3LL},
        {keys::kNumberOfHotkeys, 18446744073709551615ULL, 3LL},
        {keys::kNumberOfHotkeys, "99999999999999999999999", 3LL},
        {keys::kNumberOfHotkeys, 1e300, 3LL},
        {keys::kLargeLinesNumber, 14, 100LL},
        {keys::kLargeLinesNumber, 15, 15LL},
        {keys::kLargeLinesNumber, 200, 200LL},
        {keys::kLargeLinesNumber, 201, 100LL},
        {keys::kLargeLinesNumber, "-150", 100LL},
        {keys::kNumberOfRecentWorkflowsDisplayed, 0, 0LL},
        {keys::kNumberOfRecentWorkflowsDisplayed, -0.5, 0LL},
        {keys::kNumberOfRecentWorkflowsDisplayed, 6, 3LL},
        // Reals: any JSON number, or a text that reads as one; finite and above zero.
        {keys::kRecordPauseOverDuration, 0, 5.0},
        {keys::kRecordPauseOverDuration, "2.5", 2.5},
        {keys::kRecordPauseOverDuration, 3, 3.0},
        {keys::kRecordPauseOverDuration, -1.5, 5.0},
        {keys::kRecordPauseOverDuration, "1e-3", 0.001},
        {keys::kRecordPauseOverDuration, "+0.25", 0.25},
        {keys::kRecordPauseOverDuration, "+-1", 5.0},
        {keys::kRecordPauseOverDuration, "inf", 5.0},
        {keys::kRecordPauseOverDuration, "nan", 5.0},
        {keys::kRecordPauseOverDuration, "2.5 s", 5.0},
        {keys::kRecordPauseOverDuration, "", 5.0},
        {keys::kRecordPauseOverDuration, true, 5.0},
        {keys::kExecutePauseBetweenCommands, 1e300, 1e300},
        // Booleans: true and false as they are, anything else by its truth value.
        {keys::kExecutePauseBetweenCommandsChecked, false, false},
        {keys::kExecuteMouseCommandDurationChecked, false, false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, false, false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, 0, false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, 0.0, false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, "", false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, nullptr, false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, Json::array(), false},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, "false", true},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, -2, true},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, Json::array({0}), true},
        {keys::kIntervalBetweenTextCharacterOutputsChecked, Json::object(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.dump());
        // For instance -0.5 is cut toward zero to 0, which recent workflows accept, while the text
        // "4.0" is refused because a text integer may hold only a sign and digits.
        const Settings result = validate_one(c.key, c.stored);
        // Booleans follow truth values: "false" is non-empty text and so reads true, while an
        // empty array, an empty text or null reads false.
        EXPECT_EQ(result.value(c.key), c.expected);
    }
    // Every case had an existing folder, so no question may have been asked.
    EXPECT_TRUE(prompts.folder_asks.empty());
}

TEST_F(SettingsValidation, ResultIsCompleteAndInTableOrder) {
    // Keys are added out of table order, plus one unknown key; the written text must hold every
    // table key in order and drop the unknown one.
    Json mapping = Json::object();
    mapping["Record method"] = "overwrite";
    mapping["Unknown key"] = 1;
    mapping[std::string(keys::kWorkflowFolder)] = flows.path().string();
    const Settings result = validate_settings(mapping, store);
    EXPECT_EQ(result.text(keys::kRecordMethod), "Overwrite");
    const std::string text = settings_file_text(result);
    EXPECT_EQ(text.find("Unknown key"), std::string::npos);
    size_t last = 0;
    for (const auto& descriptor : setting_descriptors()) {
        // Each key is found as a quoted name followed by a colon and a space, and its position
        // must never go back, which shows table order.
        const size_t at = text.find("\"" + std::string(descriptor.key) + "\": ");
        ASSERT_NE(at, std::string::npos) << descriptor.key;
        EXPECT_GE(at, last) << descriptor.key;
        last = at;
    }
}

TEST_F(SettingsValidation, FolderIsKeptAsItIsWhenItExists) {
    // A subfolder whose name has a space and capitals; the stored path must come back exactly as
    // it was stored.
    const auto mixed = flows / "My Flows";
    std::filesystem::create_directory(mixed);
    EXPECT_EQ(validate_one(keys::kFreezeMethod, "Ctrl").text(keys::kWorkflowFolder), flows.path().string());
    Json mapping = {{std::string(keys::kWorkflowFolder), mixed.string()}};
    EXPECT_EQ(validate_settings(mapping, store).text(keys::kWorkflowFolder), mixed.string());
}

TEST_F(SettingsValidation, AFolderThatIsNotThereAsksForOne) {
    test_support::write_bytes(flows / "file.txt", "x");
    // None of these is usable as a folder: empty text, a path that does not exist, a regular file,
    // and values that are not text. Each must raise exactly one folder question with the title and
    // text below, and no message.
    const Json unusable[] = {
        Json(""),
        Json((flows / "gone").string()),
        Json((flows / "file.txt").string()),
        Json(17),
        Json(nullptr),
        Json::array({flows.path().string()}),
        Json::object({{"folder", flows.path().string()}}),
    };
    for (const auto& folder : unusable) {
        SCOPED_TRACE(folder.dump());
        ScriptedPrompts asking = ScriptedPrompts::selecting(flows.path().string());
        // A store with its own scripted prompts, since the fixture's store has no script and would
        // fail on the question.
        const SettingsStore asking_store{data.path(), asking};
        const Settings result =
            validate_settings(Json{{std::string(keys::kWorkflowFolder), folder}}, asking_store);
        EXPECT_EQ(result.text(keys::kWorkflowFolder), flows.path().string());
        ASSERT_EQ(asking.folder_asks.size(), 1u);
        EXPECT_EQ(asking.folder_asks[0].first, "Choose default save location");
        EXPECT_EQ(asking.folder_asks[0].second,
                  "Please select the default directory where Workflow files should be saved.");
        EXPECT_TRUE(asking.messages.empty());
    }
}

TEST_F(SettingsValidation, ValuesFromTheDialogAreValidatedToo) {
    // Values as a dialog might hand them over, with wrong types or out of range. "4" as text
    // becomes the integer 4, and the mixed-case choice is recapitalised. 0.0 is refused for a
    // real, and 2.0 becomes 2, which is below 15, so both take their defaults.
    Settings candidate = factory_settings();
    candidate.set(keys::kWorkflowFolder, flows.path().string());
    candidate.set(keys::kNumberOfHotkeys, std::string("4"));
    candidate.set(keys::kFreezeMethod, std::string("click OR ctrl"));
    candidate.set(keys::kRecordPauseOverDuration, 0.0);
    candidate.set(keys::kLargeLinesNumber, 2.0);
    const Settings result = validate_settings(candidate, store);
    EXPECT_EQ(result.integer(keys::kNumberOfHotkeys), 4);
    EXPECT_EQ(result.text(keys::kFreezeMethod), "Click or ctrl");
    EXPECT_EQ(result.real(keys::kRecordPauseOverDuration), 5.0);
    EXPECT_EQ(result.integer(keys::kLargeLinesNumber), 100);
}

}  // namespace
}  // namespace pemiko
