// A user folder named outside ASCII (C:\Users\Zoë on Windows): workflows, the data folder and
// the files in it are found under their real names, from the UTF-8 texts the program keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/data_folder.h"
#include "core/key_table.h"
#include "core/recent_list.h"
#include "core/settings.h"
#include "core/utf8_path.h"
#include "core/workflow_file.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

namespace pemiko {
namespace {

namespace fs = std::filesystem;
using test_support::ScriptedPrompts;
using test_support::TempFolder;

const std::string kName = "Zo\xc3\xab \xe6\x9d\xb1\xe4\xba\xac";  // Zoë 東京
const std::string kSeparator(1, static_cast<char>(fs::path::preferred_separator));

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The folders a program in `program_folder` uses when started from a folder without "data".
DataFolders data_folders_of_program_in(const fs::path& program_folder) {
    return resolve_data_folders({.working_folder = program_folder.parent_path() / "nowhere",
                                 .program_folder = program_folder,
                                 .config_home = {},
                                 .home = {},
                                 .is_writable_folder = [](const fs::path&) { return true; }});
}

class UnicodePaths : public ::testing::Test {
protected:
    TempFolder temp;
    // The program's folder, with the data folder installed beside it.
    const fs::path folder = temp.path() / path_from_utf8(kName);
    // The data folder as the program finds and keeps it.
    std::string data_directory;

    void SetUp() override {
        fs::create_directories(folder / "data");
        data_directory = data_folders_of_program_in(folder).user;
    }

    // What the folder holds, by the names on disk.
    static std::vector<std::string> names_in(const fs::path& parent) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(parent))
            names.push_back(utf8_from_path(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(UnicodePaths, WorkflowIsWrittenAndReadUnderItsName) {
    // As the selection window forms the path from the folder setting and the typed name.
    const std::string workflow_folder = utf8_from_path(folder);
    const std::string path = utf8_from_path(workflow_path_in(path_from_utf8(workflow_folder), kName));
    EXPECT_TRUE(path.ends_with(kName + kSeparator + kName + ".txt")) << path;

    write_workflow_file(path_from_utf8(path), 7, {"Type:hello", "Wait 0.5"});
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{kName + ".txt", "data"}));
    EXPECT_EQ(read_workflow_file(path_from_utf8(path)),
              (std::vector<std::string>{"HardwareID: 7", "Type:hello", "Wait 0.5"}));
}

TEST_F(UnicodePaths, DataFolderBesideTheProgramKeepsItsName) {
    EXPECT_TRUE(data_directory.ends_with("/" + kName + "/data/")) << data_directory;
    EXPECT_EQ(data_directory, generic_utf8_from_path(folder / "data") + "/");
    EXPECT_EQ(data_folders_of_program_in(temp.path() / "elsewhere").user, "data/");
}

TEST_F(UnicodePaths, KeyTableIsReadFromTheDataFolder) {
    fs::copy_file(fs::path(PEMIKO_SOURCE_DATA_DIR) / "ctrl_keys_ref.csv",
                  folder / "data" / "ctrl_keys_ref.csv");
    EXPECT_EQ(read_key_table(data_directory).at("\\x01"), "a");

    // A damaged table is named in full in the message.
    test_support::write_bytes(folder / "data" / "ctrl_keys_ref.csv", "onlyone\n");
    try {
        read_key_table(data_directory);
        ADD_FAILURE() << "a damaged table was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(contains(e.what(), kName)) << e.what();
    }
}

TEST_F(UnicodePaths, SettingsStoreAndRecentListLiveInTheDataFolder) {
    const std::string workflow_folder = utf8_from_path(folder);
    ScriptedPrompts first_start = ScriptedPrompts::selecting(workflow_folder);
    import_settings(settings_store_in(data_directory, first_start));
    ScriptedPrompts later = ScriptedPrompts::selecting("never asked");
    EXPECT_EQ(import_settings(settings_store_in(data_directory, later)).text(setting_keys::kWorkflowFolder),
              workflow_folder);
    EXPECT_TRUE(later.folder_asks.empty());

    const std::vector<std::string> recent = {"C:\\flows\\A.txt", "/flows/B.txt"};
    write_recent_list(recent_list_path(data_directory), recent);
    EXPECT_EQ(read_recent_list(recent_list_path(data_directory)), recent);
    EXPECT_EQ(names_in(folder / "data"), (std::vector<std::string>{"recent_workflows.txt", "settings.json"}));
}

// Messages name the file as the user knows it.
TEST_F(UnicodePaths, FileErrorsNameThePathInFull) {
    try {
        read_file_bytes(folder / "data");
        ADD_FAILURE() << "a folder was read as a file";
    } catch (const FileError& e) {
        EXPECT_TRUE(contains(e.what(), kName + kSeparator + "data")) << e.what();
    }
}

}  // namespace
}  // namespace pemiko
