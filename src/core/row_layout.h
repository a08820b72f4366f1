#pragma once
// Where each row of a long list stands while only the rows on screen exist as widgets: one height
// per row (measured once the row was built, until then the typical height of its sort) and their
// running totals, so that the scroll bar spans the whole list and a scroll position names its rows.

#include <cstddef>
#include <string>
#include <vector>

#include "core/workflow_document.h"

namespace pemiko {

// Rows `first` up to, not including, `end`.
struct RowSpan {
    long first = 0;
    long end = 0;
    bool contains(long row) const { return row >= first && row < end; }
    bool operator==(const RowSpan&) const = default;
};

class RowLayout {
public:
    // Closing lines are a thin row; every other row starts out as tall as a one-line row.
    enum class Sort : unsigned char { Ordinary, Closing };

    void assign(std::vector<Sort> sorts);
    void insert(long row, Sort sort);
    void erase(long row);
    // The row taken out and put back at `to`, as a document reports a move.
    void move(long from, long to);
    void set_sort(long row, Sort sort);
    // The height of a row as built; false when it was known already.
    bool set_measured(long row, int height);
    // The height that rows of `sort` take until they are built; false when it was that already.
    bool set_typical(Sort sort, int height);

    long size() const { return static_cast<long>(sorts_.size()); }
    int height(long row) const;
    // Where the row starts; for `size()`, the whole height.
    long top(long row) const;
    long total() const { return top(size()); }
    // The row that covers `y` (the last row below the end, the first above the start); -1 without rows.
    long row_at(long y) const;
    // The rows that overlap [from, to).
    RowSpan rows_between(long from, long to) const;

private:
    // Row `row` and the ones after it changed: where the rows after it start is counted again.
    void invalidate_from(long row);
    void settle() const;

    std::vector<Sort> sorts_;
    std::vector<int> measured_;  // 0 while the row was never built
    int typical_[2] = {40, 10};
    // tops_[k] is where row k starts, valid for k <= settled_.
    mutable std::vector<long> tops_{0};
    mutable size_t settled_ = 0;
};

RowLayout::Sort row_sort_of(const std::string& line);

// The rows to have built for a view from `view_top` on, `view_height` high: those in view and
// `margin` pixels above and below it, so that a little scrolling or tabbing finds them ready.
RowSpan rows_to_build(const RowLayout& layout, long view_top, long view_height, long margin);

// Where a row stands after one step of a document change; -1 when the step removed it.
long position_after(long position, const RowChange& step);

}  // namespace pemiko
