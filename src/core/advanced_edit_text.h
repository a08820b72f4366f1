#pragma once
// The workflow as the advanced editor shows it (one line of text per workflow line) and back.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

// The lines with one line break between each two, none after the last.
std::string advanced_edit_text(const std::vector<std::string>& lines);

// The text split at every line break (LF, CR LF or CR): a trailing break gives an empty last line,
// an empty text one empty line.
std::vector<std::string> lines_from_advanced_edit(std::string_view text);

}  // namespace pemiko
