#include "core/advanced_edit_text.h"

#include "core/text_util.h"

namespace pemiko {

std::string advanced_edit_text(const std::vector<std::string>& lines) { return join(lines, "\n"); }

std::vector<std::string> lines_from_advanced_edit(std::string_view text) {
    // Pasted text may carry the line ends of another system.
    return split(replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n"), "\n");
}

}  // namespace pemiko
