#pragma once
// Which checked lines the delete dialog removes, and in which order.

#include <cstddef>
#include <string>
#include <vector>

namespace pemiko {

// The checked positions from the highest to the lowest, without closing lines ("}" once trimmed):
// a block header takes its own closing line along, and deleting from the bottom up keeps every
// position not yet visited valid.
std::vector<std::size_t> command_deletion_order(const std::vector<std::string>& lines,
                                                std::vector<std::size_t> checked);

}  // namespace pemiko
