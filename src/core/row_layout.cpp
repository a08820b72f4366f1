/*
 * Tracks each row's sort and measured height and derives row tops as running totals. The totals in
 * tops_ are recounted lazily: each edit lowers settled_ to the first row whose top may have
 * changed, and the next query recounts from there. Free functions map lines to sorts, choose the
 * rows to build and follow positions through document changes.
 */
#include "core/row_layout.h"

#include <algorithm>

#include "core/editor_blocks.h"
#include "core/line_language.h"

namespace pemiko {

void RowLayout::assign(std::vector<Sort> sorts) {
    sorts_ = std::move(sorts);
    measured_.assign(sorts_.size(), 0);
    invalidate_from(0);
}

void RowLayout::insert(long row, Sort sort) {
    sorts_.insert(sorts_.begin() + row, sort);
    measured_.insert(measured_.begin() + row, 0);
    invalidate_from(row);
}

void RowLayout::erase(long row) {
    sorts_.erase(sorts_.begin() + row);
    measured_.erase(measured_.begin() + row);
    invalidate_from(row);
}

void RowLayout::move(long from, long to) {
    move_entry(sorts_, from, to);
    move_entry(measured_, from, to);
    invalidate_from(std::min(from, to));
}

void RowLayout::set_sort(long row, Sort sort) {
    Sort& known = sorts_[static_cast<size_t>(row)];
    if (known == sort) return;
    known = sort;
    // A measured row's height ignores its sort, so later rows only move when this row is
    // unmeasured.
    if (measured_[static_cast<size_t>(row)] == 0) invalidate_from(row);
}

bool RowLayout::set_measured(long row, int height) {
    int& known = measured_[static_cast<size_t>(row)];
    if (known == height) return false;
    known = height;
    invalidate_from(row);
    return true;
}

bool RowLayout::set_typical(Sort sort, int height) {
    int& typical = typical_[static_cast<size_t>(sort)];
    if (typical == height) return false;
    typical = height;
    // Any row may be using a typical height, so every top is recounted.
    invalidate_from(0);
    return true;
}

int RowLayout::height(long row) const {
    const auto at = static_cast<size_t>(row);
    return measured_[at] > 0 ? measured_[at] : typical_[static_cast<size_t>(sorts_[at])];
}

// Only ever lowers settled_; a negative row counts as row 0.
void RowLayout::invalidate_from(long row) { settled_ = std::min(settled_, static_cast<size_t>(std::max(0L, row))); }

void RowLayout::settle() const {
    tops_.resize(sorts_.size() + 1);
    // tops_[0] stays 0 from its initialiser; entries up to settled_ are reused as they are.
    for (size_t k = settled_; k < sorts_.size(); ++k) tops_[k + 1] = tops_[k] + height(static_cast<long>(k));
    settled_ = sorts_.size();
}

long RowLayout::top(long row) const {
    settle();
    return tops_[static_cast<size_t>(row)];
}

long RowLayout::row_at(long y) const {
    if (sorts_.empty()) return -1;
    settle();
    // The first row that starts after y, less one.
    const auto after = std::upper_bound(tops_.begin() + 1, tops_.end() - 1, y);
    return static_cast<long>(after - tops_.begin()) - 1;
}

RowSpan RowLayout::rows_between(long from, long to) const {
    if (sorts_.empty() || to <= from || to <= 0 || from >= total()) return {};
    // `to` is exclusive, so the last row is the one holding to - 1.
    return {row_at(from), row_at(to - 1) + 1};
}

RowLayout::Sort row_sort_of(const std::string& line) {
    return is_closing_line(line) ? RowLayout::Sort::Closing : RowLayout::Sort::Ordinary;
}

RowSpan rows_to_build(const RowLayout& layout, long view_top, long view_height, long margin) {
    const long from = std::max(0L, view_top - margin);
    // A panel not laid out yet still shows its first rows.
    const long to = view_top + std::max(view_height, 1L) + margin;
    return layout.rows_between(from, to);
}

long position_after(long position, const RowChange& step) {
    switch (step.type) {
        case RowChange::Type::Inserted:
            return position >= step.row ? position + 1 : position;
        case RowChange::Type::Removed:
            if (position == step.row) return -1;
            return position > step.row ? position - 1 : position;
        case RowChange::Type::Moved: {
            // Example: a move from 2 to 5 takes 4 to 3 and 5 to 4, leaves 6 at 6, and puts row 2
            // itself at 5.
            if (position == step.row) return step.to;
            const long without = position > step.row ? position - 1 : position;
            return without >= step.to ? without + 1 : without;
        }
        case RowChange::Type::TextChanged:
        case RowChange::Type::DepthChanged:
            break;
    }
    return position;
}

}  // namespace pemiko
