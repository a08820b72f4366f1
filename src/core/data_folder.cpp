/*
 * Picks the user folder and the resources folder, trying in order: a writable "data" folder in the
 * working folder, one beside the program, then an installed resource folder with user files under
 * the XDG config folder, and finally the relative "data/". Folders are returned as generic UTF-8
 * text ending in "/".
 */
#include "core/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "core/os/writable_folder.h"
#include "core/program_location.h"
#include "core/utf8_path.h"

#ifndef PEMIKO_INSTALLED_RESOURCES_FROM_PROGRAM
// The default relative path from the program's folder to installed resources; a build can define
// another.
#define PEMIKO_INSTALLED_RESOURCES_FROM_PROGRAM "../share/pemiko"
#endif

namespace pemiko {

namespace fs = std::filesystem;

namespace {

std::string folder_text(const fs::path& folder) { return generic_utf8_from_path(folder) + "/"; }

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The XDG rule: a relative $XDG_CONFIG_HOME is ignored.
fs::path user_config_folder(const DataFolderFacts& facts) {
    if (!facts.config_home.empty() && path_from_utf8(facts.config_home).is_absolute())
        return path_from_utf8(facts.config_home);
    if (!facts.home.empty()) return path_from_utf8(facts.home) / ".config";
    return {};
}

}  // namespace

DataFolders resolve_data_folders(const DataFolderFacts& facts) {
    std::error_code ec;
    // Errors from is_directory are held in ec and count as "not a folder", so no exception
    // escapes.
    const auto usable = [&](const fs::path& folder) {
        return fs::is_directory(folder, ec) && facts.is_writable_folder(folder);
    };
    if (usable(facts.working_folder / "data")) return {"data/", "data/"};
    if (!facts.program_folder.empty()) {
        const fs::path beside = facts.program_folder / "data";
        if (usable(beside)) return {folder_text(beside), folder_text(beside)};
        const fs::path installed =
            (facts.program_folder / PEMIKO_INSTALLED_RESOURCES_FROM_PROGRAM).lexically_normal();
        if (fs::is_directory(installed, ec)) {
            const fs::path config = user_config_folder(facts);
            // Without a config folder, user files fall back to the relative "data/" while
            // resources still come from the installed folder.
            return {config.empty() ? "data/" : folder_text(config / "pemiko"), folder_text(installed)};
        }
    }
    return {"data/", "data/"};
}

DataFolders resolve_data_folders() {
    std::error_code ec;
    return resolve_data_folders({.working_folder = fs::current_path(ec),
                                 .program_folder = program_directory(),
                                 .config_home = environment("XDG_CONFIG_HOME"),
                                 .home = environment("HOME"),
                                 .is_writable_folder = is_writable_folder});
}

// Returns only the user folder; the resource folder is dropped.
std::string resolve_data_directory() { return resolve_data_folders().user; }

}  // namespace pemiko
