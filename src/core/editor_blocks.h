#pragma once
// Block arithmetic of the editor's row list: normalising a workflow before it is shown, the depth
// of every row, and what deleting or moving a row does to the rows and their depths. The editor
// applies the results to its widgets; these functions only count.
//
// Depths ("indents") hold one entry per line plus a trailing entry, the depth after the last line.
// A closing line carries the inner depth of the block it closes.

#include <optional>
#include <string>
#include <vector>

namespace pemiko {

// Empty lines ("") removed from both ends, superfluous closing lines dropped and a closing line
// appended for every block still open at the end.
std::vector<std::string> normalised_for_editor(std::vector<std::string> lines);

// The depth of every line plus the trailing depth.
std::vector<int> block_depths(const std::vector<std::string>& lines);

// The closing row of the block whose header is at `header`: the row just before the first later
// row of the header's depth (the trailing entry counts). -1 when there is none.
long closing_row_of(const std::vector<int>& depths, long header);

// Moving one row, or a block header with its whole block, by one place.
struct RowMove {
    long first = 0;  // the rows that move and take `depth_change`: first..last
    long last = 0;
    int depth_change = 0;
    long neighbour = 0;  // the row that hops to the other side
    long put_at = 0;     // its position once taken out of the list
};
// Nothing for the first row, or when the depths hold no closing row for a block.
std::optional<RowMove> row_move_up(const std::vector<int>& depths, long row, bool block_header);
// Nothing when no row follows the row or its block.
std::optional<RowMove> row_move_down(const std::vector<int>& depths, long row, bool block_header);

// Deleting a row: a block header takes its closing line with it and its body moves one level out.
struct RowDeletion {
    std::vector<long> removed;  // highest position first
    long lowered_first = 0;     // rows whose depth drops by one (none when first > last)
    long lowered_last = -1;
};
RowDeletion row_deletion(const std::vector<std::string>& lines, const std::vector<int>& depths, long row);

struct MoveButtons {
    bool up = false;
    bool down = false;
};
// Closing lines get none. A workflow that ends in a top-level block has no down button on that
// block's header: the block cannot go further down.
std::vector<MoveButtons> move_button_visibility(const std::vector<std::string>& lines,
                                                const std::vector<int>& depths);

template <typename T>
void move_entry(std::vector<T>& list, long from, long to) {
    T item = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

// The whole effect of a move or deletion on lines and depths (the editor applies the same steps to
// its row lists).
void apply_row_move(const RowMove& move, std::vector<std::string>& lines, std::vector<int>& depths);
void apply_row_deletion(const RowDeletion& deletion, std::vector<std::string>& lines,
                        std::vector<int>& depths);

}  // namespace pemiko
