// Which folders the program reads and writes: the working folder's data/, the one beside the
// program, or, for an installed program, share/pemiko and the user's configuration folder.

#include "core/data_folder.h"

#include <gtest/gtest.h>

#include "core/os/writable_folder.h"
#include "core/software_info.h"
#include "temp_folder.h"

namespace pemiko {
namespace {

namespace fs = std::filesystem;

// One scenario: the folders to create under a scratch root, the configuration-home and home values
// passed in, one folder name to treat as read-only, and the expected user and resource folders.
struct Case {
    const char* name;
    std::vector<const char*> folders;  // made below the scratch folder
    const char* config_home;
    const char* home;
    const char* read_only;  // a folder that counts as not writable, or ""
    const char* user;       // expected; "<root>" stands for the scratch folder
    const char* resources;
};

// "<root>" stands for the scratch folder, "<abs>" for the start of an absolute path ("C:" on
// Windows, where "/cfg" is relative to the drive and so not absolute).
std::string expand(std::string text, const fs::path& root) {
#ifdef _WIN32
    const std::string absolute = "C:";
#else
    const std::string absolute;
#endif
    // Each placeholder is replaced wherever it occurs. Off Windows "<abs>" becomes empty, so
    // "<abs>/cfg" expands to "/cfg".
    for (const auto& [token, value] : {std::pair<std::string, std::string>{"<root>", root.generic_string()},
                                       {"<abs>", absolute}})
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token))
            text.replace(at, token.size(), value);
    return text;
}

TEST(DataFolders, FollowTheWorkingFolderTheProgramFolderThenTheInstalledLayout) {
    // The cases trace the order of choice. First comes the working folder's data/, returned as the
    // relative "data/". Next comes the data folder beside the program in usr/bin. Only when
    // share/pemiko exists next to usr/bin do resources come from there. The user folder is then an
    // absolute XDG_CONFIG_HOME plus "pemiko/", or else home plus ".config/pemiko/". Without
    // share/pemiko, or without a home, "data/" is the fallback.
    const std::vector<Case> cases = {
        {"working folder first",
         {"work/data", "usr/bin/data", "usr/share/pemiko"},
         "",
         "<abs>/home/u",
         "",
         "data/",
         "data/"},
        {"beside the program",
         {"work", "usr/bin/data", "usr/share/pemiko"},
         "",
         "<abs>/home/u",
         "",
         "<root>/usr/bin/data/",
         "<root>/usr/bin/data/"},
        {"installed, XDG_CONFIG_HOME",
         {"work", "usr/bin", "usr/share/pemiko"},
         "<abs>/cfg",
         "<abs>/home/u",
         "",
         "<abs>/cfg/pemiko/",
         "<root>/usr/share/pemiko/"},
        {"installed, ~/.config",
         {"work", "usr/bin", "usr/share/pemiko"},
         "",
         "<abs>/home/u",
         "",
         "<abs>/home/u/.config/pemiko/",
         "<root>/usr/share/pemiko/"},
        {"a relative XDG_CONFIG_HOME is ignored",
         {"work", "usr/bin", "usr/share/pemiko"},
         "cfg",
         "<abs>/home/u",
         "",
         "<abs>/home/u/.config/pemiko/",
         "<root>/usr/share/pemiko/"},
        {"read-only data folders are passed over",
         {"work/data", "usr/bin/data", "usr/share/pemiko"},
         "",
         "<abs>/home/u",
         "data",
         "<abs>/home/u/.config/pemiko/",
         "<root>/usr/share/pemiko/"},
        {"not installed", {"work", "usr/bin"}, "<abs>/cfg", "<abs>/home/u", "", "data/", "data/"},
        {"installed without a home",
         {"work", "usr/bin", "usr/share/pemiko"},
         "",
         "",
         "",
         "data/",
         "<root>/usr/share/pemiko/"},
    };
    // Each case gets its own scratch folder, so folders made for one case cannot change the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder scratch;
        for (const char* folder : c.folders) fs::create_directories(scratch / folder);
        const std::string read_only = c.read_only;
        // The writability check wraps the real is_writable_folder. It also refuses any folder
        // whose last name equals read_only, which in the read-only case rules out both folders
        // named "data".
        const DataFolders folders = resolve_data_folders({
            .working_folder = scratch / "work",
            .program_folder = scratch / "usr/bin",
            .config_home = expand(c.config_home, scratch.path()),
            .home = expand(c.home, scratch.path()),
            .is_writable_folder =
                [&](const fs::path& folder) {
                    return folder.filename() != read_only && is_writable_folder(folder);
                },
        });
        EXPECT_EQ(folders.user, expand(c.user, scratch.path()));
        EXPECT_EQ(folders.resources, expand(c.resources, scratch.path()));
    }
}

TEST(DataFolders, TheProgramRecordTakesPicturesFromTheResourcesAndSettingsFromTheUserFolder) {
    // build takes its pictures from the resource folder and its data directory from the user
    // folder. png and icon are the file names joined to resource_directory.
    const SoftwareInfo info =
        SoftwareInfo::build(DataFolders{"/home/u/.config/pemiko/", "/usr/share/pemiko/"});
    EXPECT_EQ(info.data_directory, "/home/u/.config/pemiko/");
    EXPECT_EQ(info.resource_directory, "/usr/share/pemiko/");
    EXPECT_EQ(info.png, "/usr/share/pemiko/pemiko.png");
    EXPECT_EQ(info.icon, "/usr/share/pemiko/pemiko.ico");
}

}  // namespace
}  // namespace pemiko
