#pragma once
// What the editor's row list holds, for workflows short enough to be shown whole.

#include <cstddef>
#include <vector>

namespace pemiko {

// 0, 1, ... count - 1: a built row for every line, in order.
inline std::vector<long> rows_up_to(std::size_t count) {
    std::vector<long> positions;
    for (std::size_t k = 0; k < count; ++k) positions.push_back(static_cast<long>(k));
    return positions;
}

}  // namespace pemiko
