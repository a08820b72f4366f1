#pragma once
// The workflow that an editor holds open: its lines, the block depth of every line, its name and
// the state it was last saved in. Every edit is one operation that reports what changed, so that a
// view can follow without keeping a copy of its own.

#include <optional>
#include <string>
#include <vector>

#include "core/editor_blocks.h"
#include "core/line_language.h"
#include "core/recording_merge.h"

namespace pemiko {

// One step of a change, in the order the steps apply: positions count after the steps before it, and
// the line or depth a step names is the one the document holds once the whole change is made.
struct RowChange {
    enum class Type {
        Inserted,      // a row now stands at `row`
        Removed,       // the row at `row` is gone
        Moved,         // the row at `row` was taken out and put back at `to`
        TextChanged,   // the row's line was rewritten
        DepthChanged,  // the row's depth changed
    };
    Type type;
    long row = 0;
    long to = -1;
    bool operator==(const RowChange&) const = default;
};

struct DocumentChange {
    bool reset = false;  // the lines were replaced whole: every row is new
    std::vector<RowChange> steps;
    bool empty() const { return !reset && steps.empty(); }
    void append(const DocumentChange& later);
};

class WorkflowDocument {
public:
    WorkflowDocument() = default;
    // Opens `lines` (no header line) as the editor shows them: normalised, so that a workflow whose
    // blocks had to be balanced counts as changed. With a snapshot, it stands for the saved lines.
    WorkflowDocument(std::vector<std::string> lines, std::string name,
                     std::optional<std::vector<std::string>> saved = std::nullopt);

    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& line(long row) const { return lines_[static_cast<size_t>(row)]; }
    long size() const { return static_cast<long>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    // One entry per line plus the depth after the last line.
    const std::vector<int>& depths() const { return depths_; }
    int depth(long row) const { return depths_[static_cast<size_t>(row)]; }

    const std::string& name() const { return name_; }
    void rename(std::string name) { name_ = std::move(name); }
    bool has_unsaved_changes() const;
    void mark_saved();
    const std::vector<std::string>& saved_lines() const { return saved_lines_; }
    const std::string& saved_name() const { return saved_name_; }
    // A refreshed editor carries the saved state of the one it replaces.
    void set_saved_state(std::vector<std::string> lines, std::string name);

    // ----- Edits -----
    // Rewrites one line in place (a change of kind is change_kind). Closing lines are left alone by
    // the edits below.
    DocumentChange set_line(long row, std::string text);
    // The kind picked in a row's command box: its default line, a closing line added or removed.
    DocumentChange change_kind(long row, EditorKind kind);
    DocumentChange append(std::string text);
    // Deletes a row; a block header takes its closing line along and its body moves one level out.
    DocumentChange delete_row(long row);
    // The checked rows, highest first, closing lines skipped.
    DocumentChange delete_rows(const std::vector<std::size_t>& checked);
    // A row, or a block header with its block, by one place; the neighbour hops over it.
    DocumentChange move_up(long row);
    DocumentChange move_down(long row);
    // New lines from the text editor: normalised; nothing when they equal the present ones.
    DocumentChange replace_all(std::vector<std::string> lines);
    // A recording replaces the lines (overwrite) or follows them.
    DocumentChange merge_recording(const std::vector<std::string>& recorded, RecordMethod method);
    // The ticked rows moved into the loop block opened at `header`.
    DocumentChange move_into_loop(long header, const std::vector<int>& ticked);

    // ----- Reading -----
    MoveButtons move_buttons(long row) const;
    // The variables a box in `row` may insert, besides the built-in ones: names assigned above it,
    // "loop.list.var" and "loop.table.<column>" of the loops that enclose it.
    std::vector<std::string> variables_in_scope(long row) const;

private:
    using MovePlanner = std::optional<RowMove> (*)(const std::vector<int>& depths, long row, bool block_header);

    void reset_to(std::vector<std::string> lines);
    // A move up or down, as `plan` finds it for the row.
    DocumentChange move_by(long row, MovePlanner plan);
    // Depths counted afresh, for an edit that opened or closed a block unlike its rows suggest.
    void settle_depths(DocumentChange& change);
    bool valid(long row) const { return row >= 0 && row < size(); }
    // A closing line is never changed, deleted or moved by itself: it goes with its header.
    bool editable(long row) const { return valid(row) && !is_closing_line(line(row)); }

    std::vector<std::string> lines_;
    std::vector<int> depths_{0};
    std::string name_;
    std::vector<std::string> saved_lines_;
    std::string saved_name_;
};

}  // namespace pemiko
