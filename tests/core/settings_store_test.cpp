/*
 * Tests the round trip between Settings and settings.json. save_settings writes a fixed key order
 * and layout with non-ASCII characters escaped, and import_settings reads it back. A missing,
 * corrupt or unusable file or folder is handled through the scripted dialogs. Each test uses two
 * temporary folders, one holding the data file and one serving as the workflow folder, and
 * compares the file's bytes with file_with_folder's template. The tests also pin which cases
 * rewrite the file, which leave its bytes untouched, and which end the program with ProgramExit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "core/atomic_file.h"
#include "core/settings.h"
#include "core/utf8_path.h"
#include "scripted_prompts.h"
#include "temp_folder.h"
#include "unusual_names.h"

namespace pemiko {
namespace {

using test_support::folder_name_with_unusual_characters;
using test_support::read_bytes;
using test_support::ScriptedPrompts;
using test_support::TempFolder;
using test_support::write_bytes;
namespace keys = setting_keys;

// A text as the settings file writes it: non-ASCII characters as \u escapes.
std::string json_string(const std::string& utf8) { return nlohmann::json(utf8).dump(-1, ' ', true); }

// Builds the exact text expected for factory settings with a given folder literal: four-space
// indentation, one key per line in table order, and no final newline. Reals keep a decimal point,
// as in 5.0 and 1.0.
std::string file_with_folder(const std::string& folder_literal) {
    return "{\n"
           "    \"Number of recent workflows displayed\": 3,\n"
           "    \"Workflow folder\": " +
           folder_literal +
           ",\n"
           "    \"Freeze method\": \"Ctrl\",\n"
           "    \"Number of hotkeys\": 3,\n"
           "    \"Large lines number\": 100,\n"
           "    \"Notifications\": \"Banners\",\n"
           "    \"Record pause\": \"Pauses over\",\n"
           "    \"Record pause over duration\": 5.0,\n"
           "    \"Record method\": \"Append\",\n"
           "    \"Execute pause between commands\": 1.0,\n"
           "    \"Execute pause between commands checked\": true,\n"
           "    \"Execute mouse command duration\": 0.5,\n"
           "    \"Execute mouse command duration checked\": true,\n"
           "    \"Interval between text character outputs\": 0.02,\n"
           "    \"Interval between text character outputs checked\": true\n"
           "}";
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder flows;
    std::filesystem::path file() const { return data / "settings.json"; }
    // The folder as a JSON string, escapes included.
    std::string flows_literal() const { return json_string(utf8_from_path(flows.path())); }
};

TEST_F(SettingsStoreTest, SavedFileMatchesByteForByte) {
    // Letters outside ASCII in the folder's name, and a backslash where a name may hold one.
    const auto folder = flows.path() / path_from_utf8(folder_name_with_unusual_characters());
    // The folder is created so it is usable; prompts has no script, so any folder question would
    // fail the test.
    std::filesystem::create_directory(folder);
    ScriptedPrompts prompts;
    Settings settings = factory_settings();
    settings.set(keys::kWorkflowFolder, utf8_from_path(folder));
    const Settings saved = save_settings(settings, {data.path(), prompts});
    // save_settings returns what it wrote; equality with the input shows that nothing was
    // repaired.
    EXPECT_EQ(saved, settings);
    EXPECT_EQ(read_bytes(file()), file_with_folder(json_string(utf8_from_path(folder))));
    // Checked on its own because json_string escapes the same way the file does, so the byte
    // comparison alone would not show that escapes are used.
    EXPECT_NE(read_bytes(file()).find("Tom\\u00e1s"), std::string::npos) << "non-ASCII written as \\u escapes";
}

TEST_F(SettingsStoreTest, SavedFileReadsBackAsTheSameValue) {
    ScriptedPrompts prompts;
    const SettingsStore store{data.path(), prompts};
    Settings settings = factory_settings();
    settings.set(keys::kWorkflowFolder, flows.path().string());
    // 0.1 + 0.2 is not exactly 0.3 as a double, so reading back an equal value shows the real is
    // written with enough digits to round-trip.
    settings.set(keys::kRecordPauseOverDuration, 0.1 + 0.2);
    settings.set(keys::kExecuteMouseCommandDurationChecked, false);
    // 0 is the lowest count of recent workflows that validation keeps, a boundary value.
    settings.set(keys::kNumberOfRecentWorkflowsDisplayed, 0LL);
    save_settings(settings, store);
    EXPECT_EQ(import_settings(store), settings);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SettingsStoreTest, MissingFileIsReportedAndRebuiltAfterTheFolderPrompt) {
    ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
    // With no file, the expected order is one message, then the folder question, then a file
    // written from defaults with the chosen folder.
    const Settings result = import_settings({data.path(), prompts});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Missing settings.json file");
    EXPECT_EQ(prompts.messages[0].second,
              "The 'settings.json' file could not be located and has been reconstructed.");
    EXPECT_EQ(prompts.folder_asks.size(), 1u);
    EXPECT_EQ(result.text(keys::kWorkflowFolder), flows.path().string());
    EXPECT_EQ(read_bytes(file()), file_with_folder(flows_literal()));
}

TEST_F(SettingsStoreTest, MissingDataFolderIsCreatedAtTheFirstWrite) {
    ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
    // Two levels that do not exist yet; the first write is expected to create both.
    const auto absent = data / "new/data";
    import_settings({absent, prompts});
    EXPECT_EQ(read_bytes(absent / "settings.json"), file_with_folder(flows_literal()));
}

TEST_F(SettingsStoreTest, UnparseableFilesAreReportedAsCorruptAndRebuilt) {
    // Each of these must fail to parse: empty text, an unclosed object, a trailing comma, bad
    // bytes inside a value or before the object, text after the object, and a bare NaN, which JSON
    // has no literal for.
    const std::string corrupt[] = {
        "",
        "{",
        "{\"Number of hotkeys\": 4,}",
        "{\"Workflow folder\": \"\xff\xfe\"}",  // not valid in the file's encoding
        "\xff\xfe{}",
        "{} trailing",
        "NaN",
    };
    for (const auto& bytes : corrupt) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        write_bytes(file(), bytes);
        // A fresh script each round, since each rebuild asks for the folder once and uses up the
        // answer.
        ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
        const Settings result = import_settings({data.path(), prompts});
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].first, "Corrupt settings.json file");
        EXPECT_EQ(prompts.messages[0].second,
                  "The 'settings.json' file could not be decoded and has been reconstructed.");
        EXPECT_EQ(prompts.folder_asks.size(), 1u);
        EXPECT_EQ(read_bytes(file()), file_with_folder(flows_literal()));
    }
}

TEST_F(SettingsStoreTest, ANumberTooLargeForADoubleFallsBackForItsOwnKeyOnly) {
    // Each of these overflows a double. Only that key is expected to fall back to its default,
    // while 1e300, which fits, and the other keys are kept, with no message and no rewrite.
    for (const std::string number : {"1e400", "-1e400", "123456789e999"}) {
        SCOPED_TRACE(number);
        const std::string bytes = "{\"Workflow folder\": " + flows_literal() +
                                  ", \"Freeze method\": \"Click\", \"Record pause over duration\": 1e300"
                                  ", \"Execute pause between commands\": " +
                                  number + "}";
        write_bytes(file(), bytes);
        ScriptedPrompts prompts;
        const Settings result = import_settings({data.path(), prompts});
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(result.text(keys::kFreezeMethod), "Click");
        EXPECT_EQ(result.text(keys::kWorkflowFolder), flows.path().string());
        EXPECT_EQ(result.real(keys::kExecutePauseBetweenCommands),
                  factory_settings().real(keys::kExecutePauseBetweenCommands));
        EXPECT_EQ(read_bytes(file()), bytes) << "a readable file is not rewritten";
    }
}

TEST_F(SettingsStoreTest, ATopLevelThatIsNoObjectGivesDefaultsAndThePrompt) {
    // Valid JSON that is not an object is not reported as corrupt. The test expects no message,
    // defaults for every key, and the folder question because the folder is missing too, followed
    // by a rewrite.
    for (const std::string bytes : {"[1, 2, 3]", "42", "\"text\"", "null"}) {
        SCOPED_TRACE(bytes);
        write_bytes(file(), bytes);
        ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
        Settings expected = factory_settings();
        expected.set(keys::kWorkflowFolder, flows.path().string());
        EXPECT_EQ(import_settings({data.path(), prompts}), expected);
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(prompts.folder_asks.size(), 1u);
        EXPECT_EQ(read_bytes(file()), file_with_folder(flows_literal()));
    }
}

TEST_F(SettingsStoreTest, ADeeplyNestedListAsATextSettingFallsBackToItsDefault) {
    // 70,000 levels of brackets as a text value; it is expected to fall back to the Notifications
    // default without a corrupt-file message.
    const std::size_t depth = 70'000;
    write_bytes(file(), "{\"Workflow folder\": " + flows_literal() + ", \"Notifications\": " +
                            std::string(depth, '[') + std::string(depth, ']') + "}");
    ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
    const Settings result = import_settings({data.path(), prompts});
    EXPECT_EQ(result.text(keys::kNotifications), factory_settings().text(keys::kNotifications));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SettingsStoreTest, RepairedValuesAreNotWrittenBackToAReadableFile) {
    // Three repairs here: 5 hotkeys is refused and becomes 3, "CLICK" is recapitalised, and the
    // unknown key is dropped. Because the folder exists and nothing is asked, the file stays byte
    // for byte.
    const std::string bytes = "{\"Workflow folder\": " + flows_literal() +
                              ", \"Number of hotkeys\": 5, \"Freeze method\": \"CLICK\", \"Extra\": [1]}";
    write_bytes(file(), bytes);
    ScriptedPrompts prompts;
    const Settings result = import_settings({data.path(), prompts});
    EXPECT_EQ(result.integer(keys::kNumberOfHotkeys), 3);
    EXPECT_EQ(result.text(keys::kFreezeMethod), "Click");
    EXPECT_EQ(read_bytes(file()), bytes);
    // The extra key is gone after the next save.
    save_settings(result, {data.path(), prompts});
    const std::string saved = read_bytes(file());
    EXPECT_EQ(saved.find("Extra"), std::string::npos);
    EXPECT_NE(saved.find("\"Freeze method\": \"Click\""), std::string::npos);
}

TEST_F(SettingsStoreTest, AMovedFolderAsksAgainAndRewritesEverythingRepaired) {
    // The folder is missing, so after the question the whole repaired result is written: 14 large
    // lines is below 15 and becomes 100, and "windows" becomes "Windows".
    write_bytes(file(), "{\"Workflow folder\": " + json_string(utf8_from_path(flows / "moved")) +
                            ", \"Large lines number\": 14, \"Notifications\": \"windows\"}");
    ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
    const Settings result = import_settings({data.path(), prompts});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.folder_asks.size(), 1u);
    EXPECT_EQ(result.integer(keys::kLargeLinesNumber), 100);
    EXPECT_EQ(result.text(keys::kNotifications), "Windows");
    EXPECT_EQ(read_bytes(file()), settings_file_text(result));
}

TEST_F(SettingsStoreTest, DecliningAFolderEndsTheProgramWithoutWriting) {
    struct Script {
        const char* name;
        FolderChoice choice;
        std::optional<std::string> picked;
        int picker_asks;
    };
    // Three ways to decline: Exit without the picker, a cancelled picker, and an empty folder
    // name. Each is expected to throw ProgramExit after the missing-file message and to write
    // nothing.
    const Script scripts[] = {
        {"Exit", FolderChoice::Exit, std::nullopt, 0},
        {"cancelled picker", FolderChoice::Select, std::nullopt, 1},
        {"empty pick", FolderChoice::Select, std::string(), 1},
    };
    for (const auto& s : scripts) {
        SCOPED_TRACE(s.name);
        std::filesystem::remove(file());
        ScriptedPrompts prompts;
        prompts.choices = {s.choice};
        // The picker is scripted only where it is expected to be called, so an extra call fails
        // the test.
        if (s.picker_asks) prompts.directories = {s.picked};
        EXPECT_THROW(import_settings({data.path(), prompts}), ProgramExit);
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.directory_asks, s.picker_asks);
        EXPECT_FALSE(std::filesystem::exists(file()));

        // An existing file with a folder gone is left as it was.
        write_bytes(file(), "{\"Workflow folder\": \"/no/such/folder\"}");
        prompts.choices = {s.choice};
        if (s.picker_asks) prompts.directories = {s.picked};
        EXPECT_THROW(import_settings({data.path(), prompts}), ProgramExit);
        EXPECT_EQ(read_bytes(file()), "{\"Workflow folder\": \"/no/such/folder\"}");
    }
}

TEST_F(SettingsStoreTest, AFolderInPlaceOfTheFileIsReportedWithWhatToDo) {
    // create_directories makes settings.json itself a directory.
    std::filesystem::create_directories(file());
    ScriptedPrompts prompts = ScriptedPrompts::selecting(flows.path().string());
    // Expected to throw before any folder question, with one message saying the path is not a file
    // and to move or rename it; the directory is left in place.
    EXPECT_THROW(import_settings({data.path(), prompts}), ProgramExit);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Unusable settings.json file");
    EXPECT_NE(prompts.messages[0].second.find("is not a file"), std::string::npos);
    EXPECT_NE(prompts.messages[0].second.find("Move or rename it"), std::string::npos);
    EXPECT_TRUE(prompts.folder_asks.empty());
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReported) {
    ScriptedPrompts prompts;
    // A plain file named blocker serves as the data folder, so the settings file under it cannot
    // be created, and save_settings must throw FileError.
    write_bytes(data / "blocker", "x");
    Settings settings = factory_settings();
    settings.set(keys::kWorkflowFolder, flows.path().string());
    EXPECT_THROW(save_settings(settings, {data / "blocker", prompts}), FileError);
}

}  // namespace
}  // namespace pemiko
