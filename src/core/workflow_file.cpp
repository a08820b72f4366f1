/*
 * Reads, writes and names workflow files. Reading converts the bytes from the system code page to
 * UTF-8 and cuts them into lines with split_lines; split_header then removes a leading header line
 * and reads its first digit run as the configuration ID. Writing adds the header and CR LF line
 * ends with workflow_file_text, converts back and writes atomically. The name helpers turn paths
 * into names and names into paths, and check that a typed name can be a file name.
 */
#include "core/workflow_file.h"

#include <climits>
#include <system_error>

#include "core/atomic_file.h"
#include "core/text_encoding.h"
#include "core/text_util.h"
#include "core/utf8_path.h"

namespace pemiko {

namespace fs = std::filesystem;

// "a\r\nb\n\nc" gives a, b, an empty line and c; empty input gives no lines.
std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(bytes.substr(start, i - start));
            // CR followed by LF is one line end; the length check keeps a CR at the very end from
            // reading past the input.
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string workflow_file_text(long long configuration_id, const std::vector<std::string>& lines) {
    // 24 covers the longest long long in decimal (20 characters with its sign) plus CR LF; each
    // line adds 2 for its CR LF.
    size_t size = kHeaderPrefix.size() + 24;
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    text.append(kHeaderPrefix);
    text.append(std::to_string(configuration_id));
    text.append("\r\n");
    for (const auto& line : lines) {
        text.append(line);
        text.append("\r\n");
    }
    return text;
}

std::vector<std::string> read_workflow_file(const fs::path& path) {
    // When read_file_bytes gives no bytes, an empty file is written in its place and no lines are
    // returned.
    if (auto bytes = read_file_bytes(path)) return split_lines(to_utf8_from_system(*bytes));
    write_file_atomically(path, "");
    return {};
}

void write_workflow_file(const fs::path& path, long long configuration_id,
                         const std::vector<std::string>& lines) {
    write_file_atomically(path, from_utf8_to_system(workflow_file_text(configuration_id, lines)));
}

bool is_header_line(std::string_view line) {
    const std::string trimmed = trim(line);
    // A line of blanks leaves an empty word, which is no header; so does "# HardwareID", whose
    // first word is "#".
    const size_t blank = trimmed.find_first_of(" \t\n\r\f\v");
    const std::string word = to_lower(std::string_view(trimmed).substr(0, blank));
    return contains(word, "hardware");
}

static std::optional<long long> first_digit_run(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && !(line[i] >= '0' && line[i] <= '9')) ++i;
    if (i == line.size()) return std::nullopt;
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        const int digit = line[i] - '0';
        // Once another digit would overflow, the value becomes and stays LLONG_MAX for the rest of
        // the run. "HardwareID: 42x7" gives 42.
        value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
    }
    return value;
}

WorkflowContent split_header(std::vector<std::string> file_lines) {
    WorkflowContent content;
    // Only the first line can be a header.
    if (!file_lines.empty() && is_header_line(file_lines.front())) {
        content.had_header = true;
        content.hardware_id = first_digit_run(file_lines.front());
        file_lines.erase(file_lines.begin());
    }
    content.lines = std::move(file_lines);
    return content;
}

std::string workflow_name_of_path(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // "C:\flows\Daily.txt" gives Daily; a suffix in another case, as ".TXT", stays on.
    if (base.ends_with(kWorkflowFileExtension)) base.remove_suffix(kWorkflowFileExtension.size());
    return std::string(base);
}

bool has_workflow_extension(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A name that is just ".txt" does not count, as the part before the extension must be
    // non-empty.
    return base.size() > kWorkflowFileExtension.size() && base.ends_with(kWorkflowFileExtension);
}

std::string capitalised_workflow_name(std::string_view typed) { return capitalise(typed); }

static bool is_reserved_device_name(std::string_view name) {
    // Only the text before the first dot matters, with trailing blanks trimmed: "con .txt" gives
    // CON. COM0 and COM10 are not reserved.
    const std::string stem = to_upper(name.substr(0, name.find('.')));
    const std::string base = trim_right(stem);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' &&
           base[3] <= '9';
}

std::string workflow_name_problem(std::string_view name) {
    if (is_blank(name)) return "Please enter a name for the workflow.";
    // The first offending character decides which message is returned.
    for (const char c : name) {
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            return "A workflow name cannot contain any of the characters \\ / : * ? \" < > |.";
        }
        // The cast keeps UTF-8 bytes of 0x80 and above from reading as negative and being refused.
        if (static_cast<unsigned char>(c) < 0x20) return "A workflow name cannot contain control characters.";
    }
    // Catches "." and "..", which name folders.
    if (name.find_first_not_of('.') == std::string_view::npos)
        return "A workflow name cannot be made only of dots.";
    if (is_reserved_device_name(name))
        return "\"" + std::string(name) + "\" is reserved by the system; please choose another name.";
    return {};
}

fs::path workflow_path_in(const fs::path& folder, std::string_view name) {
    // The name is converted from UTF-8 into the platform's path form.
    return folder / path_from_utf8(std::string(name) + std::string(kWorkflowFileExtension));
}

}  // namespace pemiko
