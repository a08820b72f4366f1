/*
 * Checks a path chosen for File › Open in two steps, its extension first and then the file on
 * disk, and returns the refusal to show, or nothing when the file can be opened.
 */
#include "core/open_choice.h"

#include <filesystem>
#include <system_error>

#include "core/utf8_path.h"
#include "core/workflow_file.h"

namespace pemiko {

std::optional<OpenRefusal> open_refusal(const std::string& path) {
    if (!has_workflow_extension(path)) {
        return OpenRefusal{
            "Not a Workflow File",
            "'" + path +
                "' is not a Pemiko workflow.\n\n"
                "Workflows are text files whose names end in \".txt\"; please choose one of those."};
    }
    std::error_code ec;
    // Any filesystem error leaves is_regular_file false, so an unreachable path also counts as not
    // found; a folder at the path is refused the same way.
    if (!std::filesystem::is_regular_file(path_from_utf8(path), ec)) {
        return OpenRefusal{"Workflow Not Found",
                           "There is no workflow file at '" + path +
                               "'.\n\nOpen reads workflows that exist; to make a new one, type its name in "
                               "the workflow selection window."};
    }
    return std::nullopt;
}

}  // namespace pemiko
