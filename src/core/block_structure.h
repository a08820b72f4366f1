#pragma once
// The blocks of a whole workflow found in one pass: where each one ends and where nesting goes
// deeper than a run accepts.

#include <optional>
#include <string>
#include <vector>

namespace pemiko {

// Loops run their blocks by recursion; a few hundred levels is far past any real workflow and
// well within the stack of a worker thread on every system.
inline constexpr long kMaxBlockDepth = 200;

struct BlockStructure {
    // For each line, what block_end_index() gives for it.
    std::vector<long> ends;
    // The first block header that opens a block deeper than kMaxBlockDepth.
    std::optional<long> too_deep;
};

BlockStructure block_structure_of(const std::vector<std::string>& lines);

// "Line N opens a block nested more than 200 deep ..." for the header at `line_number`.
std::string too_deep_message(long line_number);

}  // namespace pemiko
