/*
 * Keeps a workflow's lines and their block depths in step and reports each edit as a
 * DocumentChange whose steps a view replays in order. Single-row edits (set_line, change_kind,
 * append, delete_row, the moves) patch lines_ and depths_ in place and list the rows they touch.
 * They call settle_depths when an edit changes whether a line opens or closes a block, or deletes
 * a header that lowered no body. Whole-text edits (replace_all, merge_recording, move_into_loop)
 * go through reset_to, which normalises and recounts everything, and report a reset. The saved
 * lines and name stay apart from the live ones and are only compared in has_unsaved_changes.
 */
#include "core/workflow_document.h"

#include "core/command_deletion_order.h"
#include "core/line_rewrite.h"
#include "core/loop_commands_move.h"
#include "core/recording_merge.h"
#include "core/workflow_messages.h"

namespace pemiko {

namespace {

// `to` stays -1 unless given, since only a Moved step uses it.
DocumentChange one_step(RowChange::Type type, long row, long to = -1) {
    DocumentChange change;
    change.steps.push_back({type, row, to});
    return change;
}

// A change with no steps that marks every row as new, for edits that replace all the lines.
DocumentChange whole() {
    DocumentChange change;
    change.reset = true;
    return change;
}

}  // namespace

// `later`'s steps go after this change's own; because each step's positions count after the steps
// before it, chaining edits made one after another stays correct. A reset in either makes the sum
// a reset.
void DocumentChange::append(const DocumentChange& later) {
    reset = reset || later.reset;
    steps.insert(steps.end(), later.steps.begin(), later.steps.end());
}

// saved_lines_ is copied from `lines` before the body moves them, so without a snapshot the saved
// state is the text as read, not normalised. saved_name_ can read name_ because name_ is declared,
// and so initialised, before it.
WorkflowDocument::WorkflowDocument(std::vector<std::string> lines, std::string name,
                                   std::optional<std::vector<std::string>> saved)
    : name_(std::move(name)), saved_lines_(saved ? std::move(*saved) : lines), saved_name_(name_) {
    reset_to(std::move(lines));
}

// Here depths_ is recounted from the normalised lines: one entry per line plus the depth after the
// last.
void WorkflowDocument::reset_to(std::vector<std::string> lines) {
    lines_ = normalised_for_editor(std::move(lines));
    depths_ = block_depths(lines_);
}

bool WorkflowDocument::has_unsaved_changes() const {
    return pemiko::has_unsaved_changes(lines_, saved_lines_, name_, saved_name_);
}

void WorkflowDocument::mark_saved() {
    saved_lines_ = lines_;
    saved_name_ = name_;
}

void WorkflowDocument::set_saved_state(std::vector<std::string> lines, std::string name) {
    saved_lines_ = std::move(lines);
    saved_name_ = std::move(name);
}

// The fresh count is compared with the old depths before they are replaced, so only rows whose
// depth really moved get a DepthChanged step; the entry after the last line is recounted but never
// reported.
void WorkflowDocument::settle_depths(DocumentChange& change) {
    std::vector<int> fresh = block_depths(lines_);
    for (long k = 0; k < size(); ++k)
        if (fresh[static_cast<size_t>(k)] != depth(k))
            change.steps.push_back({RowChange::Type::DepthChanged, k});
    depths_ = std::move(fresh);
}

DocumentChange WorkflowDocument::set_line(long row, std::string text) {
    // An unknown row or identical text makes no change. Depths are only recounted when the line
    // starts or stops being a header or a closing line; any other rewrite leaves every depth as it
    // was.
    if (!valid(row) || lines_[static_cast<size_t>(row)] == text) return {};
    std::string& old = lines_[static_cast<size_t>(row)];
    const bool opens_or_closes_otherwise =
        is_block_header(old) != is_block_header(text) || is_closing_line(old) != is_closing_line(text);
    old = std::move(text);
    DocumentChange change = one_step(RowChange::Type::TextChanged, row);
    if (opens_or_closes_otherwise) settle_depths(change);
    return change;
}

DocumentChange WorkflowDocument::change_kind(long row, EditorKind kind) {
    if (!editable(row)) return {};
    const KindChange kind_change = pemiko::change_kind(line(row), kind);
    if (kind_change.unchanged) return {};
    // Looked up before anything is inserted below the row, while depths_ still describes the old
    // block.
    const long closing = closing_row_of(depths_, row);
    DocumentChange change;
    lines_[static_cast<size_t>(row)] = kind_change.line;
    change.steps.push_back({RowChange::Type::TextChanged, row});
    if (kind_change.insert_closing_line) {
        // A new block gets its closing line straight below the header, one level deeper than the
        // header, so the block starts empty.
        lines_.insert(lines_.begin() + row + 1, "}");
        depths_.insert(depths_.begin() + row + 1, depth(row) + 1);
        change.steps.push_back({RowChange::Type::Inserted, row + 1});
    }
    // The row no longer opens a block: its body moves one level out and its closing line goes.
    if (kind_change.remove_old_closing_line && closing > row) {
        for (long k = row + 1; k < closing; ++k) {
            depths_[static_cast<size_t>(k)] -= 1;
            change.steps.push_back({RowChange::Type::DepthChanged, k});
        }
        // Erased only after the body steps, so its Removed step names its position with the body
        // rows still in place.
        lines_.erase(lines_.begin() + closing);
        depths_.erase(depths_.begin() + closing);
        change.steps.push_back({RowChange::Type::Removed, closing});
    }
    return change;
}

DocumentChange WorkflowDocument::append(std::string text) {
    const bool opens = is_block_header(text);
    lines_.push_back(std::move(text));
    // depths_.back() is the depth after the old last line; it becomes the new line's depth and the
    // pushed value the new after-last depth. Appending a header to depths 0,0 gives 0,0,1.
    depths_.push_back(depths_.back() + (opens ? 1 : 0));
    return one_step(RowChange::Type::Inserted, size() - 1);
}

DocumentChange WorkflowDocument::delete_row(long row) {
    if (!editable(row)) return {};
    const RowDeletion deletion = row_deletion(lines_, depths_, row);
    // A header whose lowered range ends above it had no body lowered with it; its depths are then
    // counted afresh below.
    const bool unclosed_header = is_block_header(line(row)) && deletion.lowered_last < row;
    DocumentChange change;
    // Removed steps come first, so the DepthChanged steps after them name positions as they stand
    // once the rows are gone.
    for (long k : deletion.removed) change.steps.push_back({RowChange::Type::Removed, k});
    apply_row_deletion(deletion, lines_, depths_);
    // The body, one place up now that the header is gone.
    const long last_kept = deletion.removed.size() > 1 ? deletion.lowered_last - 1 : deletion.lowered_last;
    for (long k = deletion.lowered_first + 1; k <= last_kept; ++k)
        change.steps.push_back({RowChange::Type::DepthChanged, k - 1});
    if (unclosed_header) settle_depths(change);
    return change;
}

DocumentChange WorkflowDocument::delete_rows(const std::vector<std::size_t>& checked) {
    DocumentChange change;
    // Each deletion is appended in turn, so later steps already count the rows that earlier
    // deletions removed.
    for (std::size_t row : command_deletion_order(lines_, checked))
        change.append(delete_row(static_cast<long>(row)));
    return change;
}

namespace {

// The neighbour hops first; the moved rows then stand one place up or down.
DocumentChange move_steps(const RowMove& move) {
    DocumentChange change;
    change.steps.push_back({RowChange::Type::Moved, move.neighbour, move.put_at});
    // -1 when the neighbour sat above, a move up: rows 3 to 4 moved up over row 2 end at 2 to 3.
    const long shift = move.neighbour < move.first ? -1 : 1;
    if (move.depth_change != 0)
        for (long k = move.first; k <= move.last; ++k)
            change.steps.push_back({RowChange::Type::DepthChanged, k + shift});
    return change;
}

}  // namespace

DocumentChange WorkflowDocument::move_up(long row) { return move_by(row, row_move_up); }

DocumentChange WorkflowDocument::move_down(long row) { return move_by(row, row_move_down); }

DocumentChange WorkflowDocument::move_by(long row, MovePlanner plan) {
    if (!editable(row)) return {};
    // The planner gets whether the row heads a block, so that the whole block moves; no plan means
    // the row cannot go that way.
    const auto move = plan(depths_, row, is_block_header(line(row)));
    if (!move) return {};
    apply_row_move(*move, lines_, depths_);
    return move_steps(*move);
}

DocumentChange WorkflowDocument::replace_all(std::vector<std::string> lines) {
    if (lines == lines_) return {};
    reset_to(std::move(lines));
    return whole();
}

DocumentChange WorkflowDocument::merge_recording(const std::vector<std::string>& recorded, RecordMethod method) {
    // An empty recording changes nothing, whichever method was chosen.
    if (recorded.empty()) return {};
    reset_to(lines_with_recording(lines_, recorded, method));
    return whole();
}

DocumentChange WorkflowDocument::move_into_loop(long header, const std::vector<int>& ticked) {
    std::vector<std::string> moved = lines_with_commands_moved_into_loop(lines_, header, ticked);
    // When no ticked row could be moved the lines come back equal and no change is reported.
    if (moved == lines_) return {};
    reset_to(std::move(moved));
    return whole();
}

MoveButtons WorkflowDocument::move_buttons(long row) const {
    const long n = size();
    // A lone row, an unknown row or a closing line gets a default MoveButtons: closing lines move
    // only with their header.
    if (n <= 1 || !valid(row) || is_closing_line(line(row))) return {};
    MoveButtons buttons{row > 0, row < n - 1};
    // A workflow that ends in a top-level block: that block's header cannot go further down.
    const bool ends_in_block =
        !(depths_[static_cast<size_t>(n - 1)] == 0 && depths_[static_cast<size_t>(n)] == 0);
    if (buttons.down && ends_in_block && depth(row) == 0) {
        bool last_at_top_level = true;
        // The row is the last one at depth 0 when every row after it, up to the one before the
        // last, is nested. Lines A, Loop {, B, } with depths 0,0,1,1 and 0 after: for the header,
        // row 2 has depth 1, so down is off; for A, row 1 is at depth 0, so A may still go down.
        for (long k = row + 1; k <= n - 2 && last_at_top_level; ++k) last_at_top_level = depth(k) != 0;
        if (last_at_top_level) buttons.down = false;
    }
    return buttons;
}

std::vector<std::string> WorkflowDocument::variables_in_scope(long row) const {
    std::vector<std::string> names;
    std::vector<long> open_blocks;  // headers above `row` whose block is still open
    // A row past the end is clamped to the line count, so it sees the whole workflow.
    const long end = std::min(row, size());
    for (long k = 0; k < end; ++k) {
        const std::string& text = line(k);
        if (is_comment_line(text)) continue;
        // A closing line ends the innermost open block; one with nothing open is ignored.
        if (is_closing_line(text)) {
            if (!open_blocks.empty()) open_blocks.pop_back();
            continue;
        }
        const EditorLine read = editor_read(text);
        // Every assignment above counts, even inside a block already closed, and a name assigned
        // twice appears twice.
        if (read.kind == EditorKind::Assign) names.push_back(read.variable);
        if (is_block_header(text)) open_blocks.push_back(k);
    }
    // Only headers still open enclose the row; their loop names follow the assigned ones,
    // outermost first.
    for (long header : open_blocks) {
        const EditorLine read = editor_read(line(header));
        if (read.kind != EditorKind::Loop) continue;
        if (read.loop_behavior == "For each element in list") {
            names.emplace_back("loop.list.var");
        } else if (read.loop_behavior == "For each row in table") {
            for (const auto& column : read.table.columns)
                if (!column.empty()) names.push_back("loop.table." + column);
        }
    }
    return names;
}

}  // namespace pemiko
