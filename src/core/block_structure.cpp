/*
 * Matches each block header to its closing line in one pass, using a stack of the indices of
 * headers still open, and notes the first header nested past kMaxBlockDepth, which
 * too_deep_message words for the user.
 */
#include "core/block_structure.h"

#include "core/line_language.h"

namespace pemiko {

BlockStructure block_structure_of(const std::vector<std::string>& lines) {
    BlockStructure s;
    const long n = static_cast<long>(lines.size());
    s.ends.resize(lines.size());
    std::vector<long> open;
    for (long i = 0; i < n; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        // Every line first ends at itself; a header is then set to -1 until a closing line pops
        // it, so an unclosed header keeps -1. Example: "Loop {", "x", "}" gives 2, 1, 2.
        s.ends[static_cast<std::size_t>(i)] = i;
        if (is_closing_line(line)) {
            // A closing line that closes nothing matches no later header either.
            if (!open.empty()) {
                s.ends[static_cast<std::size_t>(open.back())] = i;
                open.pop_back();
            }
        } else if (is_block_header(line)) {
            s.ends[static_cast<std::size_t>(i)] = -1;
            open.push_back(i);
            // The size check counts the header just pushed, and only the first header that goes
            // too deep is kept.
            if (static_cast<long>(open.size()) > kMaxBlockDepth && !s.too_deep) s.too_deep = i;
        }
    }
    return s;
}

std::string too_deep_message(long line_number) {
    return "Line " + std::to_string(line_number) + " opens a block nested more than " +
           std::to_string(kMaxBlockDepth) +
           " deep, which Pemiko does not run. Close some of the blocks above it or move their lines out.";
}

}  // namespace pemiko
