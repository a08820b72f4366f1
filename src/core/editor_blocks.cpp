/*
 * Works on a line list and the parallel depth list from block_depths, which holds one more entry
 * than there are lines. The move and deletion functions only compute a RowMove or RowDeletion from
 * the depths. apply_row_move and apply_row_deletion then change lines and depths in the same
 * steps, so the two lists stay aligned. Every calculation reads positions from the depths, so they
 * must match the current lines.
 */
#include "core/editor_blocks.h"

#include "core/line_language.h"

namespace pemiko {

std::vector<std::string> normalised_for_editor(std::vector<std::string> lines) {
    // Only empty lines at the two ends go; empty lines between them are kept.
    size_t begin = 0;
    while (begin < lines.size() && lines[begin].empty()) ++begin;
    size_t end = lines.size();
    while (end > begin && lines[end - 1].empty()) --end;

    std::vector<std::string> kept;
    kept.reserve(end - begin + 4);
    long open = 0;
    for (size_t i = begin; i < end; ++i) {
        // A closing line is tested before a header, and one that finds no block open is dropped:
        // [closing, header, body] becomes [header, body, closing].
        if (is_closing_line(lines[i])) {
            if (open == 0) continue;
            --open;
        } else if (is_block_header(lines[i])) {
            ++open;
        }
        kept.push_back(std::move(lines[i]));
    }
    for (; open > 0; --open) kept.emplace_back("}");
    return kept;
}

std::vector<int> block_depths(const std::vector<std::string>& lines) {
    std::vector<int> depths;
    depths.reserve(lines.size() + 1);
    int depth = 0;
    for (const auto& line : lines) {
        // Each line records the depth before it, and its change applies from the next line on.
        // [header, body, closing] gives [0, 1, 1, 0], so the closing line keeps its block's inner
        // depth.
        depths.push_back(depth);
        if (is_closing_line(line))
            --depth;
        else if (is_block_header(line))
            ++depth;
    }
    depths.push_back(depth);
    return depths;
}

long closing_row_of(const std::vector<int>& depths, long header) {
    if (header < 0 || static_cast<size_t>(header) >= depths.size()) return -1;
    for (size_t k = static_cast<size_t>(header) + 1; k < depths.size(); ++k) {
        // For depths [0, 1, 1, 0] and header 0, the scan reaches depth 0 at entry 3 and answers 2.
        // An unclosed block never returns to the header's depth, not even at the trailing entry,
        // and gives -1.
        if (depths[k] == depths[static_cast<size_t>(header)]) return static_cast<long>(k) - 1;
    }
    return -1;
}

namespace {
int depth_at(const std::vector<int>& depths, long i) { return depths[static_cast<size_t>(i)]; }
// The number of lines, since the depths end in one extra entry.
long row_count(const std::vector<int>& depths) { return static_cast<long>(depths.size()) - 1; }

// The row alone, or a block header with everything down to its closing line; none for a header
// whose block does not close.
std::optional<RowMove> rows_that_move(const std::vector<int>& depths, long row, bool block_header) {
    RowMove move;
    move.first = row;
    move.last = row;
    if (block_header) {
        const long closing = closing_row_of(depths, row);
        // A -1 from closing_row_of means the block does not close, so it cannot move.
        if (closing < row) return std::nullopt;
        move.last = closing;
    }
    return move;
}
}  // namespace

std::optional<RowMove> row_move_up(const std::vector<int>& depths, long row, bool block_header) {
    // The first row has nothing above it, and the trailing entry is not a row.
    if (row <= 0 || row >= row_count(depths)) return std::nullopt;
    std::optional<RowMove> spanned = rows_that_move(depths, row, block_header);
    if (!spanned) return std::nullopt;
    RowMove move = *spanned;
    const int mine = depth_at(depths, row);
    const int above = depth_at(depths, row - 1);
    if (block_header) {
        // Above is the header of the enclosing block (leave it) or a closing line (enter its block).
        move.depth_change = mine > above ? -1 : (mine < above ? 1 : 0);
    } else {
        // A plain row takes the depth of the row above. With [header, body, closing, x] at [0, 1,
        // 1, 0, 0], moving x up past the closing line gives +1, and x becomes the block's last
        // body row.
        move.depth_change = above - mine;
    }
    move.neighbour = row - 1;
    // Once the neighbour is taken out, the moving rows shift up by one, so inserting it at `last`
    // puts it just below them.
    move.put_at = move.last;
    return move;
}

std::optional<RowMove> row_move_down(const std::vector<int>& depths, long row, bool block_header) {
    if (row < 0 || row >= row_count(depths)) return std::nullopt;
    std::optional<RowMove> spanned = rows_that_move(depths, row, block_header);
    if (!spanned) return std::nullopt;
    RowMove move = *spanned;
    // A row must follow the moving rows for them to hop over it; the trailing entry does not
    // count.
    if (move.last + 1 >= row_count(depths)) return std::nullopt;
    const int mine = depth_at(depths, row);
    // The row after the one that hops decides: it shows whether the hop leaves or enters a block.
    const int beyond = depth_at(depths, move.last + 2);
    if (block_header) {
        move.depth_change = mine > beyond ? -1 : (mine < beyond ? 1 : 0);
    } else {
        // With [x, header, body, closing] at [0, 0, 1, 1, 0], moving x down hops the header and
        // finds depth 1 beyond it, so x enters the block as its first body row.
        move.depth_change = beyond - mine;
    }
    move.neighbour = move.last + 1;
    // The neighbour goes back in at the moving rows' first position, above them.
    move.put_at = row;
    return move;
}

RowDeletion row_deletion(const std::vector<std::string>& lines, const std::vector<int>& depths, long row) {
    RowDeletion deletion;
    if (row < 0 || static_cast<size_t>(row) >= lines.size()) return deletion;
    if (is_block_header(lines[static_cast<size_t>(row)])) {
        const long closing = closing_row_of(depths, row);
        if (closing >= row) {
            // With [header, body, closing, x] at [0, 1, 1, 0, 0], deleting row 0 lowers rows 0 to
            // 2 and removes rows 2 and then 0. This leaves [body, x] at [0, 0, 0].
            deletion.lowered_first = row;
            deletion.lowered_last = closing;
            // Only a real closing line is removed with its header; the body is lowered either way.
            if (closing > row && is_closing_line(lines[static_cast<size_t>(closing)])) {
                deletion.removed.push_back(closing);
            }
        }
    }
    // The closing row, when taken, lies below `row` and was pushed first, so the list stays
    // highest first.
    deletion.removed.push_back(row);
    return deletion;
}

std::vector<MoveButtons> move_button_visibility(const std::vector<std::string>& lines,
                                                const std::vector<int>& depths) {
    const long n = static_cast<long>(lines.size());
    std::vector<MoveButtons> buttons(lines.size());
    if (n <= 1) return buttons;
    for (long i = 0; i < n; ++i) {
        if (is_closing_line(lines[static_cast<size_t>(i)])) continue;
        buttons[static_cast<size_t>(i)] = {i > 0, i < n - 1};
    }
    // The condition holds when the last line or the depth after it is not 0, as after the closing
    // line of a top-level block. The upward scan then finds the last depth-0 row before the last
    // line. For [x, header, body, closing] at [0, 0, 1, 1, 0], the header at row 1 loses its down
    // button.
    if (depths.size() == lines.size() + 1 && !(depths[lines.size() - 1] == 0 && depths[lines.size()] == 0)) {
        for (long i = n - 2; i >= 0; --i) {
            if (depths[static_cast<size_t>(i)] == 0) {
                buttons[static_cast<size_t>(i)].down = false;
                break;
            }
        }
    }
    return buttons;
}

void apply_row_move(const RowMove& move, std::vector<std::string>& lines, std::vector<int>& depths) {
    // Depths change at the pre-move positions first..last before move_entry shifts anything.
    for (long k = move.first; k <= move.last; ++k) depths[static_cast<size_t>(k)] += move.depth_change;
    move_entry(lines, move.neighbour, move.put_at);
    move_entry(depths, move.neighbour, move.put_at);
}

void apply_row_deletion(const RowDeletion& deletion, std::vector<std::string>& lines,
                        std::vector<int>& depths) {
    for (long k = deletion.lowered_first; k <= deletion.lowered_last; ++k)
        depths[static_cast<size_t>(k)] -= 1;
    // Because removal goes highest position first, each erase leaves the positions still to erase
    // unchanged.
    for (long k : deletion.removed) {
        lines.erase(lines.begin() + k);
        depths.erase(depths.begin() + k);
    }
}

}  // namespace pemiko
