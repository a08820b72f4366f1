/*
 * Orders checked line positions for deletion: from highest to lowest, without repeats, dropping
 * positions past the end and lines that trim to "}".
 */
#include "core/command_deletion_order.h"

#include <algorithm>
#include <functional>

#include "core/text_util.h"

namespace pemiko {

std::vector<std::size_t> command_deletion_order(const std::vector<std::string>& lines,
                                                std::vector<std::size_t> checked) {
    std::sort(checked.begin(), checked.end(), std::greater<>());
    // std::unique only removes adjacent repeats, so it relies on the sort before it.
    checked.erase(std::unique(checked.begin(), checked.end()), checked.end());
    std::erase_if(checked, [&](std::size_t position) {
        return position >= lines.size() || trim(lines[position]) == "}";
    });
    return checked;
}

}  // namespace pemiko
