/*
 * Reads and writes the program's plain files: settings.json, line-based text files with CRLF
 * endings, workflow files and the recent list, and it checks workflow names. Every write goes
 * through write_whole_file, which replaces a file only after its new bytes reached a temporary
 * sibling and were synced. load_settings parses leniently, puts each out-of-range value back to
 * its default, asks through SettingsPrompts for a workflow folder when none is usable, and
 * rewrites the file whenever it was absent, invalid JSON or lacked a folder.
 */
#include "gui/store_bridge.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/line_language.h"
#include "core/text_util.h"
#include "gui/settings_prompts.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

std::string read_whole_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("The file '" + path.string() + "' could not be opened for reading.");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_whole_file(const fs::path& path, const std::string& bytes) {
    // The temporary file is hidden and sits in the same folder, so the rename below stays on one
    // file system and replaces the target in one step.
    const fs::path temp = path.parent_path() / fs::u8path("." + path.filename().string() + ".tmp");
    auto fail = [&](const std::string& what) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw std::runtime_error("The file '" + path.string() + "' could not be saved (" + what +
                                 "). Its previous content is unchanged; check the folder's permissions and "
                                 "free space, then try again.");
    };
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) fail(std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // errno is saved before fclose, which may overwrite it; the message reports the write's error
    // unless only fclose failed.
    const int write_errno = errno;
    if (std::fclose(file) != 0 || !written) fail(std::strerror(written ? errno : write_errno));
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) fail(ec.message());
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A line ends at \r, \n or \r\n; "a\r\nb\n" yields a and b. A last line without an ending
        // is kept, but no empty line is added after a final ending.
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

int integer_in(const nlohmann::json& value, int fallback) {
    // Numbers are truncated toward zero, so 4.9 gives 4; a string goes through std::stoi, which
    // reads a leading integer, so "12abc" gives 12; anything else gives fallback.
    if (value.is_number()) return int(value.get<double>());
    if (value.is_string()) {
        try {
            return std::stoi(value.get<std::string>());
        } catch (...) {
        }
    }
    return fallback;
}

ShellSettings settings_from(const nlohmann::json& doc) {
    ShellSettings s;
    if (!doc.is_object()) return s;
    if (auto it = doc.find("Number of recent workflows displayed"); it != doc.end()) {
        const int n = integer_in(*it, 3);
        // A value outside 0 to 5 becomes 3, and a large lines number outside 15 to 200 becomes
        // 100; missing keys keep the defaults of ShellSettings.
        s.recent_workflows_displayed = (n >= 0 && n <= 5) ? n : 3;
    }
    if (auto it = doc.find("Large lines number"); it != doc.end()) {
        const int n = integer_in(*it, 100);
        s.large_lines_number = (n >= 15 && n <= 200) ? n : 100;
    }
    if (auto it = doc.find("Workflow folder"); it != doc.end() && it->is_string()) {
        std::error_code ec;
        const std::string folder = it->get<std::string>();
        // A folder is taken only when it is non-empty and exists; otherwise workflow_folder keeps
        // its default, and load_settings asks for one if that is empty.
        if (!folder.empty() && fs::exists(fs::u8path(folder), ec)) s.workflow_folder = folder;
    }
    return s;
}

void save_shell_settings(const fs::path& file, const ShellSettings& s) {
    nlohmann::ordered_json doc;
    doc["Number of recent workflows displayed"] = s.recent_workflows_displayed;
    doc["Workflow folder"] = s.workflow_folder;
    doc["Large lines number"] = s.large_lines_number;
    // ordered_json keeps the keys in the order written; the dump indents by four spaces and
    // escapes non-ASCII characters.
    write_whole_file(file, doc.dump(4, ' ', true));
}

}  // namespace

ShellSettings load_settings(const std::string& data_directory, SettingsPrompts& prompts) {
    const fs::path file = fs::u8path(data_directory + "settings.json");
    std::error_code ec;
    ShellSettings settings;
    bool rebuild = false;
    if (!fs::exists(file, ec)) {
        prompts.settings_file_rebuilt(false);
        rebuild = true;
    } else {
        // Parsed without exceptions: invalid JSON yields a discarded value, which is reported and
        // rebuilt instead of aborting.
        nlohmann::json doc = nlohmann::json::parse(read_whole_file(file), nullptr, false);
        if (doc.is_discarded()) {
            prompts.settings_file_rebuilt(true);
            rebuild = true;
        } else {
            settings = settings_from(doc);
        }
    }
    // A declined request or a cancelled folder choice goes to prompts.end_program; a chosen folder
    // forces the file to be rewritten.
    if (settings.workflow_folder.empty()) {
        if (!prompts.ask_to_choose_folder()) prompts.end_program();
        auto chosen = prompts.choose_folder();
        if (!chosen) prompts.end_program();
        settings.workflow_folder = *chosen;
        rebuild = true;
    }
    if (rebuild) {
        // The data folder is created when it does not exist yet.
        fs::create_directories(file.parent_path(), ec);
        save_shell_settings(file, settings);
    }
    return settings;
}

std::optional<std::vector<std::string>> read_text_lines(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::u8path(path), ec)) return std::nullopt;
    return split_lines(read_whole_file(fs::u8path(path)));
}

void write_text_lines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    // Every line, the last included, ends with \r\n, so split_lines reads the same lines back:
    // {"a", ""} becomes "a\r\n\r\n" and then {"a", ""} again.
    for (const auto& line : lines) bytes += line + "\r\n";
    write_whole_file(fs::u8path(path), bytes);
}

void write_workflow_file(const std::string& path, long configuration_id, const std::vector<std::string>& lines) {
    // The configuration id is the first line, ahead of the workflow's own lines.
    std::vector<std::string> all{"HardwareID: " + std::to_string(configuration_id)};
    all.insert(all.end(), lines.begin(), lines.end());
    write_text_lines(path, all);
}

std::vector<std::string> read_recent_list(const std::string& path) {
    auto lines = read_text_lines(path);
    if (!lines) {
        // A missing recent list is created empty on first read.
        write_text_lines(path, {});
        return {};
    }
    return eliminate_duplicates(*lines);
}

void write_recent_list(const std::string& path, const std::vector<std::string>& recent) {
    auto kept = eliminate_duplicates(recent);
    // Duplicates are removed before the cap, so every kept entry is distinct.
    if (kept.size() > kRecentListFileLimit) kept.resize(kRecentListFileLimit);
    write_text_lines(path, kept);
}

std::optional<std::string> workflow_name_problem(const std::string& name) {
    if (is_blank(name)) return "The name is empty.";
    // Bytes of 128 and above pass, being unsigned, so UTF-8 names are accepted.
    for (unsigned char c : name) {
        if (c < 32 || std::strchr("<>:\"\\/?*|", c))
            return "A name cannot hold the characters < > : \" \\ / ? * | or control characters.";
    }
    if (name == "." || name == "..") return "A name cannot be \".\" or \"..\".";
    if (name.back() == ' ' || name.back() == '.') return "A name cannot end with a space or a full stop.";
    // The reserved-name check looks at the part before the first dot, upper-cased with trailing
    // spaces removed: "con.txt" and "Lpt3 .log" are reserved, "COM0" is not.
    std::string stem = to_upper(name.substr(0, name.find('.')));
    stem = trim_right(stem);
    static const char* const reserved[] = {"CON", "PRN", "AUX", "NUL"};
    bool is_reserved = std::any_of(std::begin(reserved), std::end(reserved), [&](const char* r) { return stem == r; });
    if (stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) && stem[3] >= '1' &&
        stem[3] <= '9')
        is_reserved = true;
    if (is_reserved) return "\"" + name + "\" is reserved by the operating system.";
    // The name plus four more bytes must fit in 255, so at most 251 bytes pass.
    if (name.size() + 4 > 255) return "The name is too long.";
    return std::nullopt;
}

}  // namespace pemiko
