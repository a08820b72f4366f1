/*
 * Checks that the data folder holds every file the program reads there. Each listed picture is
 * read and its leading bytes are compared with the signature of its format, and then the key table
 * is read and parsed. Files that cannot be read go to a missing list, while files with the wrong
 * leading bytes or an unusable table go to a damaged list. The two lists are folded into one
 * message for the user. File names are appended straight to the folder text, so the folder is
 * expected to end in a separator.
 */
#include "core/data_folder_check.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "core/key_table.h"
#include "core/utf8_path.h"

namespace pemiko {

namespace {

struct DataFile {
    const char* name;
    // Compared with the start of the file; a file shorter than the signature, an empty one
    // included, fails the comparison and is reported as damaged.
    std::string_view signature;  // the first bytes of every such file
};

constexpr std::string_view png_signature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view ico_signature("\0\0\1\0", 4);

constexpr std::array<DataFile, 9> pictures{{
    {"pemiko.png", png_signature},
    {"pemiko_mouse.png", png_signature},
    {"execute.png", png_signature},
    {"record.png", png_signature},
    {"settings.png", png_signature},
    {"back_arrow.png", png_signature},
    {"up_arrow.png", png_signature},
    {"delete_x.png", png_signature},
    {"pemiko.ico", ico_signature},
}};

// A comma-separated list: {"a.png", "b.png"} gives "a.png, b.png", and an empty list gives "".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::string data_folder_problem(const std::string& data_directory) {
    std::vector<std::string> missing, damaged;
    for (const DataFile& file : pictures) {
        // Any read that yields nothing is reported as missing, whatever stopped it.
        const std::optional<std::string> bytes = read_file_bytes(path_from_utf8(data_directory + file.name));
        if (!bytes) missing.push_back(file.name);
        else if (bytes->compare(0, file.signature.size(), file.signature) != 0) damaged.push_back(file.name);
    }
    const std::string key_table(kKeyTableFileName);
    const std::optional<std::string> table = read_file_bytes(path_from_utf8(data_directory + key_table));
    if (!table) {
        missing.push_back(key_table);
    } else {
        try {
            // A table that parses to no entries counts as damaged, just like one whose parsing
            // throws.
            if (parse_key_table(*table).empty()) damaged.push_back(key_table);
        } catch (const std::exception&) {
            damaged.push_back(key_table);
        }
    }
    if (missing.empty() && damaged.empty()) return {};
    std::string text = "Pemiko's data folder \"" + data_directory + "\" is incomplete or damaged.\n\n";
    if (!missing.empty()) text += "Missing: " + joined(missing) + ".\n";
    if (!damaged.empty()) text += "Damaged: " + joined(damaged) + ".\n";
    return text +
           "\nInstall or unpack Pemiko again, and keep its \"data\" folder beside the program (or start "
           "Pemiko from a folder that holds a complete \"data\" folder).";
}

}  // namespace pemiko
