#include "core/loop_commands_move.h"

#include <algorithm>

#include "core/line_language.h"

namespace pemiko {

namespace {

// The closing line's index, or -1 when `header` opens no closed block.
long closing_index(const std::vector<std::string>& lines, long header) {
    if (header < 0 || header >= static_cast<long>(lines.size())) return -1;
    const long end = block_end_index(lines, header);
    return end > header ? end : -1;
}

}  // namespace

std::vector<std::string> loop_command_choices(const std::vector<std::string>& lines, long header) {
    const long end = closing_index(lines, header);
    if (end < 0) return {};
    std::vector<std::string> choices = lines;
    for (long i = header; i <= end; ++i) choices[i].clear();
    return choices;
}

bool has_lines_outside_block(const std::vector<std::string>& lines, long header) {
    const long end = closing_index(lines, header);
    return end >= 0 && (header > 0 || end + 1 < static_cast<long>(lines.size()));
}

std::vector<std::string> lines_with_commands_moved_into_loop(const std::vector<std::string>& lines,
                                                             long header, const std::vector<int>& ticked) {
    const long end = closing_index(lines, header);
    if (end < 0) return lines;
    std::vector<bool> is_ticked(lines.size(), false);
    for (int t : ticked)
        if (t >= 0 && t < static_cast<long>(lines.size()) && (t < header || t > end)) is_ticked[t] = true;
    const long count = static_cast<long>(lines.size());
    std::vector<std::string> out;
    out.reserve(lines.size());
    auto take = [&](long from, long to, bool want_ticked) {
        for (long i = from; i < to; ++i)
            if (is_ticked[i] == want_ticked) out.push_back(lines[i]);
    };
    take(0, header, false);
    out.push_back(lines[header]);
    take(0, header, true);
    for (long i = header + 1; i < end; ++i) out.push_back(lines[i]);
    take(end + 1, count, true);
    out.push_back(lines[end]);
    take(end + 1, count, false);
    return out;
}

}  // namespace pemiko
