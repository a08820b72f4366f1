/*
 * Tests CustomGrid's paste, clearing, key handling and row heights on grids hosted in a shown
 * frame. Each grid is made through `make`, whose callback counts in `formatted` how often the grid
 * reports a change. The tests then require exactly one call per paste and none for an empty paste.
 * The table-driven paste test builds a fresh grid for each case and destroys it before the next.
 */
#include "gui/editor/custom_grid.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>

#include <memory>

#include "grid_test_support.h"

namespace pemiko {
namespace {

class CustomGridTest : public testing::Test {
protected:
    void SetUp() override {
        // A shown top-level frame hosts every grid, and destroying it in TearDown also takes any
        // grid still inside it.
        frame = new wxFrame(nullptr, wxID_ANY, "grid host");
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    CustomGrid* make(GridSize size, bool rows = true, bool columns = true) {
        // The flags say whether a paste may add rows and columns; the last argument counts each
        // change the grid reports.
        auto* grid = new CustomGrid(frame, size, wxWANTS_CHARS, rows, columns, [this] { ++formatted; });
        frame->SetSize(800, 600);
        return grid;
    }

    wxFrame* frame = nullptr;
    int formatted = 0;
};

TEST_F(CustomGridTest, PasteFillsABlockAndGrowsWhereAllowed) {
    struct Case {
        const char* name;
        GridSize size;
        bool rows, columns;
        int cursor_row, cursor_column;
        std::string text;
        GridSize after;
        std::vector<std::tuple<int, int, std::string>> cells;
    };
    // Fifty lines, "r0\r\n" through "r49\r\n".
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "r" + std::to_string(i) + "\r\n";
    // Worked cases: pasting 50 rows at row 30 needs rows 30 to 79, so 41 rows grow to 80; with
    // rows fixed, only rows 30 to 40 are filled, so row 40 gets "r10"; a list keeps "1" and drops
    // the other columns; a ragged second line grows the grid to 3 columns; a trailing line break
    // adds no empty row, so (2, 0) stays "".
    const Case cases[] = {
        {"2x2 at origin",
         {41, 3},
         true,
         true,
         0,
         0,
         "a\tb\r\nc\td\r\n",
         {41, 3},
         {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}, {2, 0, ""}}},
        {"list cuts to its column",
         {40, 1},
         true,
         false,
         0,
         0,
         "1\t2\t3\r\n",
         {40, 1},
         {{0, 0, "1"}, {1, 0, ""}}},
        {"50 rows at row 30", {41, 3}, true, true, 30, 0, fifty, {80, 3}, {{30, 0, "r0"}, {79, 0, "r49"}}},
        {"rows fixed", {41, 3}, false, true, 30, 0, fifty, {41, 3}, {{40, 0, "r10"}}},
        {"ragged text grows columns",
         {41, 1},
         true,
         true,
         1,
         0,
         "x\r\ny\tz\tw\r\n",
         {41, 3},
         {{1, 0, "x"}, {2, 0, "y"}, {2, 2, "w"}}},
        {"unicode", {40, 1}, true, false, 3, 0, "Zoë 東京", {40, 1}, {{3, 0, "Zoë 東京"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomGrid* grid = make(c.size, c.rows, c.columns);
        grid->SetGridCursor(c.cursor_row, c.cursor_column);
        // Reset here so that only the paste is counted.
        formatted = 0;
        grid->paste_text(c.text);
        EXPECT_EQ(grid->GetNumberRows(), c.after.rows);
        EXPECT_EQ(grid->GetNumberCols(), c.after.columns);
        for (const auto& [r, col, text] : c.cells) EXPECT_EQ(grid->text(r, col), text) << r << "," << col;
        // Exactly one report per paste, whatever the size of the block.
        EXPECT_EQ(formatted, 1);
        grid->Destroy();
    }
}

TEST_F(CustomGridTest, EmptyClipboardTextPastesNothing) {
    CustomGrid* grid = make({40, 1});
    grid->set_text(0, 0, "keep");
    // Empty text leaves every cell as it was and reports no change.
    grid->paste_text("");
    EXPECT_EQ(grid->text(0, 0), "keep");
    EXPECT_EQ(formatted, 0);
}

TEST_F(CustomGridTest, ClearingSelectionBlockCursorAndAll) {
    CustomGrid* grid = make({5, 3});
    grid->set_cell_texts({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});

    // The block spans rows 0 to 1 and columns 1 to 2.
    grid->SelectBlock(0, 1, 1, 2);  // b c / e f
    grid->clear_cells();
    EXPECT_EQ(grid->cell_texts()[0], (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(grid->cell_texts()[1], (std::vector<std::string>{"d", "", ""}));

    grid->ClearSelection();
    // With no selection, only the cursor cell (2, 0) is cleared.
    grid->SetGridCursor(2, 0);
    grid->clear_cells();
    EXPECT_EQ(grid->cell_texts()[2], (std::vector<std::string>{"", "h", "i"}));

    // Every text is emptied, but the grid keeps its 5 rows.
    grid->clear_all_cells();
    EXPECT_EQ(grid->cell_texts(), CellRows(5, std::vector<std::string>(3)));
    EXPECT_EQ(grid->GetNumberRows(), 5);
}

TEST_F(CustomGridTest, KeysClearPasteAndCopyNothing) {
    CustomGrid* grid = make({10, 2});
    grid->SetFocus();
    grid->set_text(0, 0, "one");
    grid->SetGridCursor(0, 0);

    // The clipboard is seeded, so any copy would replace "before".
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("before"));
    wxTheClipboard->Close();
    grid_test::press_key(grid, 'C', true);
    // Pending events run before the clipboard is read back.
    grid_test::run_pending_events();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject held;
    ASSERT_TRUE(wxTheClipboard->GetData(held));
    wxTheClipboard->Close();
    EXPECT_EQ(held.GetText(), "before");  // Ctrl+C copied nothing
    EXPECT_EQ(grid->text(0, 0), "one");

    // Backspace empties the cursor cell.
    grid_test::press_key(grid, WXK_BACK, true);
    EXPECT_EQ(grid->text(0, 0), "");

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("p\tq\r\nr\ts\r\n"));
    wxTheClipboard->Close();
    // The 2x2 block pastes at the cursor and fills rows 1 and 2.
    grid->SetGridCursor(1, 0);
    grid_test::press_key(grid, 'V', true);
    EXPECT_EQ(grid->cell_texts()[1], (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(grid->cell_texts()[2], (std::vector<std::string>{"r", "s"}));

    grid->set_text(4, 1, "z");
    grid->SetGridCursor(4, 1);
    grid_test::press_key(grid, WXK_DELETE, true);
    EXPECT_EQ(grid->text(4, 1), "");
    grid_test::press_key(grid, 'Z', true);  // no undo: nothing comes back
    EXPECT_EQ(grid->text(4, 1), "");
}

TEST_F(CustomGridTest, RowsGrowWithWrappedText) {
    CustomGrid* grid = make({3, 1});
    // An 80 px column makes the long text wrap.
    grid->SetColSize(0, 80);
    grid->resize_rows();
    // The height of a row that holds one line serves as the baseline.
    const int one_line = grid->GetRowSize(0);
    grid->set_text(0, 0, "a long text that has to wrap over several lines of this narrow column");
    grid->resize_rows();
    // The wrapped row must grow past twice the baseline while row 1 keeps it, so each row is sized
    // on its own text.
    EXPECT_GT(grid->GetRowSize(0), 2 * one_line);
    EXPECT_EQ(grid->GetRowSize(1), one_line);
}

}  // namespace
}  // namespace pemiko
