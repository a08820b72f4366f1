/*
 * Checks data_folder_problem on a copy of the shipped data folder. The complete copy gives an
 * empty text. Removed files are listed under Missing and files with unusable content under
 * Damaged, together with the folder path and advice. The copy sits under a name outside the
 * Windows ANSI code page, so its path has to pass through the UTF-8 conversions intact.
 */
#include "core/data_folder_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/utf8_path.h"
#include "temp_folder.h"

namespace pemiko {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped data folder, under a name that is not in the Windows ANSI code page.
struct DataCopy {
    // Declared before folder because members are initialised in declaration order, and folder's
    // initialiser reads root.path().
    test_support::TempFolder root;
    fs::path folder = root.path() / path_from_utf8("Zoë 東京");
    DataCopy() {
        fs::create_directories(folder);
        // Only regular files are copied, so the copy holds just the top level of the shipped
        // folder.
        for (const auto& entry : fs::directory_iterator(path_from_utf8(PEMIKO_SOURCE_DATA_DIR)))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    // data_folder_problem takes the folder as UTF-8 text with a trailing slash.
    std::string directory() const { return utf8_from_path(folder) + "/"; }
};

TEST(DataFolderCheck, TheShippedFolderIsComplete) {
    DataCopy data;
    EXPECT_EQ(data_folder_problem(data.directory()), "");
}

TEST(DataFolderCheck, MissingAndDamagedFilesAreNamedWithWhatToDo) {
    DataCopy data;
    fs::remove(data.folder / "record.png");
    fs::remove(data.folder / "ctrl_keys_ref.csv");
    // The file keeps its picture name but holds HTML, so it is present but unusable and appears
    // under Damaged rather than Missing.
    test_support::write_bytes(data.folder / "execute.png", "<html>not a picture</html>");
    const std::string problem = data_folder_problem(data.directory());
    EXPECT_NE(problem.find("\"" + data.directory() + "\" is incomplete or damaged"), std::string::npos) << problem;
    EXPECT_NE(problem.find("Missing: record.png, ctrl_keys_ref.csv."), std::string::npos) << problem;
    EXPECT_NE(problem.find("Damaged: execute.png."), std::string::npos) << problem;
    EXPECT_NE(problem.find("keep its \"data\" folder beside the program"), std::string::npos) << problem;
}

TEST(DataFolderCheck, AnUnreadableKeyTableOrNoFolderAtAll) {
    DataCopy data;
    // A key table with one column is reported as damaged even though the file exists.
    test_support::write_bytes(data.folder / "ctrl_keys_ref.csv", "only one column\n");
    EXPECT_NE(data_folder_problem(data.directory()).find("Damaged: ctrl_keys_ref.csv."), std::string::npos);
    // A folder that does not exist reports the expected files as missing, beginning with
    // pemiko.png and pemiko_mouse.png.
    const std::string none = data_folder_problem(utf8_from_path(data.root.path() / "absent") + "/");
    EXPECT_NE(none.find("Missing: pemiko.png, pemiko_mouse.png"), std::string::npos) << none;
}

}  // namespace
}  // namespace pemiko
