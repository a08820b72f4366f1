#include "core/row_layout.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

using Sort = RowLayout::Sort;

// Rows of 40 and closing rows of 10 unless measured otherwise.
RowLayout layout_of(std::vector<Sort> sorts) {
    RowLayout layout;
    layout.set_typical(Sort::Ordinary, 40);
    layout.set_typical(Sort::Closing, 10);
    layout.assign(std::move(sorts));
    return layout;
}

std::vector<long> tops(const RowLayout& layout) {
    std::vector<long> found;
    for (long k = 0; k <= layout.size(); ++k) found.push_back(layout.top(k));
    return found;
}

TEST(RowLayout, TopsFollowTypicalAndMeasuredHeightsThroughEveryEdit) {
    RowLayout layout = layout_of({Sort::Ordinary, Sort::Ordinary, Sort::Closing, Sort::Ordinary});
    EXPECT_EQ(tops(layout), (std::vector<long>{0, 40, 80, 90, 130}));

    EXPECT_TRUE(layout.set_measured(1, 65));  // a typed text of two lines
    EXPECT_FALSE(layout.set_measured(1, 65));
    EXPECT_EQ(tops(layout), (std::vector<long>{0, 40, 105, 115, 155}));

    layout.insert(0, Sort::Closing);
    EXPECT_EQ(tops(layout), (std::vector<long>{0, 10, 50, 115, 125, 165}));
    layout.move(2, 4);  // the tall row goes last and keeps its height
    EXPECT_EQ(tops(layout), (std::vector<long>{0, 10, 50, 60, 100, 165}));
    EXPECT_EQ(layout.height(4), 65);
    layout.erase(0);
    EXPECT_EQ(tops(layout), (std::vector<long>{0, 40, 50, 90, 155}));

    // The typical height, once measured, changes every row not built yet.
    layout.set_typical(Sort::Ordinary, 30);
    EXPECT_EQ(tops(layout), (std::vector<long>{0, 30, 40, 70, 135}));
}

TEST(RowLayout, AScrollPositionNamesTheRowsItShows) {
    const RowLayout layout = layout_of({Sort::Ordinary, Sort::Ordinary, Sort::Closing, Sort::Ordinary});
    struct Case {
        long y;
        long row;
    };
    for (const Case& c : std::vector<Case>{{-5, 0}, {0, 0}, {39, 0}, {40, 1}, {80, 2}, {89, 2}, {90, 3}, {500, 3}})
        EXPECT_EQ(layout.row_at(c.y), c.row) << c.y;

    EXPECT_EQ(layout.rows_between(0, 40), (RowSpan{0, 1}));
    EXPECT_EQ(layout.rows_between(39, 81), (RowSpan{0, 3}));
    EXPECT_EQ(layout.rows_between(130, 200), RowSpan{}) << "below the last row";
    EXPECT_EQ(RowLayout().rows_between(0, 100), RowSpan{});
    EXPECT_EQ(RowLayout().row_at(0), -1);

    // The view and a margin on either side; nothing above the first row.
    EXPECT_EQ(rows_to_build(layout, 0, 50, 20), (RowSpan{0, 2}));
    EXPECT_EQ(rows_to_build(layout, 85, 10, 0), (RowSpan{2, 4}));
    EXPECT_EQ(rows_to_build(layout, 120, 50, 40), (RowSpan{2, 4}));
    EXPECT_EQ(rows_to_build(layout, 0, 0, 0), (RowSpan{0, 1})) << "a panel not laid out yet shows its first row";
}

TEST(RowLayout, TenThousandRowsAnswerFromTheirRunningTotals) {
    RowLayout layout = layout_of(std::vector<Sort>(10000, Sort::Ordinary));
    EXPECT_EQ(layout.total(), 400000);
    EXPECT_EQ(rows_to_build(layout, 200000, 600, 300), (RowSpan{4992, 5023}));
    layout.set_measured(9999, 100);
    EXPECT_EQ(layout.total(), 400060);
    EXPECT_EQ(layout.row_at(399999), 9999);
}

// A built row keeps following its line through the steps of a change, as the document reports them.
TEST(RowLayout, PositionsFollowEveryStepOfAChange) {
    using Type = RowChange::Type;
    struct Case {
        RowChange step;
        std::vector<long> before;
        std::vector<long> after;
    };
    const std::vector<Case> cases = {
        {{Type::Inserted, 2}, {0, 1, 2, 3}, {0, 1, 3, 4}},
        {{Type::Removed, 2}, {0, 1, 2, 3}, {0, 1, -1, 2}},
        {{Type::Moved, 1, 3}, {0, 1, 2, 3, 4}, {0, 3, 1, 2, 4}},
        {{Type::Moved, 3, 1}, {0, 1, 2, 3, 4}, {0, 2, 3, 1, 4}},
        {{Type::TextChanged, 1}, {0, 1, 2}, {0, 1, 2}},
        {{Type::DepthChanged, 1}, {0, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<long> after;
        for (long position : c.before) after.push_back(position_after(position, c.step));
        EXPECT_EQ(after, c.after) << static_cast<int>(c.step.type) << " " << c.step.row;
    }
    // The same steps on the heights keep each height with its row.
    RowLayout layout = layout_of(std::vector<Sort>(5, Sort::Ordinary));
    for (long k = 0; k < 5; ++k) layout.set_measured(k, 41 + static_cast<int>(k));
    layout.move(1, 3);
    EXPECT_EQ(layout.height(3), 42);
    EXPECT_EQ(layout.height(1), 43);
}

}  // namespace
}  // namespace pemiko
