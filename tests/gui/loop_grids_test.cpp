/*
 * Exercises the editor's loop dialogs: the list grid, the table grid with its header row and file
 * import, and the dialog that moves lines into a loop. Most tests open a workflow in the editor
 * fixture and register a callback with when_dialog_shows for the dialog's title. They then call an
 * open_* function on a row, so the callback edits the grid and presses a button while the dialog
 * is modal. Afterwards the test checks the rewritten loop line, the length label and the Variables
 * menu. Import tests build a LoopTableGrid directly with no parent and call import_file on it. In
 * a loop line, cells are separated by `'` and table rows by `'''`, and the first table row is the
 * header.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <filesystem>
#include <fstream>

#include "flow_editor_fixture.h"
#include "gui/editor/add_loop_commands_dialog.h"
#include "gui/editor/loop_list_grid.h"
#include "gui/editor/loop_row.h"
#include "gui/editor/loop_table_grid.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified
#include "layout_checks.h"

namespace pemiko::grid_test {
namespace {

using Labels = std::vector<std::string>;

// A header of three names followed by two data rows, so the grid opens with the header in row 0
// and the data in rows 1 and 2.
const std::string kDefaultTable =
    "Loop for each row in table [Name`'`ID`'`Country`'''`Tomas Brel`'`1111`'`UK`'''`Lena Voss`'`2222`'`US] {";

// Joins the fixtures directory named by PEMIKO_TEST_FIXTURES_DIR with its sheets subfolder and the
// given file name.
std::string fixture(const std::string& name) {
    return std::string(PEMIKO_TEST_FIXTURES_DIR) + "/sheets/" + name;
}

// Gives the tests the editor fixture's members (open, editor, row, widget, variables_menu) under
// this suite's name.
class LoopGridsTest : public EditorTest {};

TEST_F(LoopGridsTest, ListGridRoundTripsAndCancelKeepsTheLine) {
    const std::string line = "Loop for each element in list [1`'`2`'`3`'`4`'`5] {";
    open({line, "}"});
    // The callback has to be registered before open_loop_list_grid, because that call only returns
    // once the modal dialog has closed. Cancel must leave the line as it was even though the grid
    // was edited.
    when_dialog_shows("Loop List: - Flows", [](wxDialog* dialog) {
        auto* grid = static_cast<LoopListGrid*>(dialog)->grid;
        // Five elements still open in 40 rows, so the empty rows past the list must not count as
        // elements.
        EXPECT_EQ(grid->GetNumberRows(), 40);
        EXPECT_EQ(grid->GetNumberCols(), 1);
        grid->set_text(1, 0, "");  // a gap stays an empty element
        // Row 5 is left empty and row 6 gets text, so the empty row sits between elements.
        grid->set_text(6, 0, "seven");
        click(button_labelled(dialog, "Cancel"));
    });
    open_loop_list_grid(*editor, row(0));
    EXPECT_EQ(editor->lines()[0], line);

    when_dialog_shows("Loop List: - Flows", [](wxDialog* dialog) {
        auto* grid = static_cast<LoopListGrid*>(dialog)->grid;
        grid->set_text(1, 0, "");
        grid->set_text(6, 0, "seven");
        click(button_labelled(dialog, "OK"));
    });
    open_loop_list_grid(*editor, row(0));
    // Cleared row 1 and empty row 5 both stay as empty elements because text follows them. Rows
    // after the last text are dropped, which gives 7 elements and "7 iterations".
    EXPECT_EQ(editor->lines()[0], "Loop for each element in list [1`'``'`3`'`4`'`5`'``'`seven] {");
    EXPECT_EQ(widget<wxStaticText>(0, "loop_list_length")->GetLabel(), "7 iterations");

    when_dialog_shows("Loop List: - Flows", [](wxDialog* dialog) {
        // Clear All empties every cell, so OK writes an empty list and the label counts 0
        // iterations.
        click(button_labelled(dialog, "Clear All"));
        click(button_labelled(dialog, "OK"));
    });
    open_loop_list_grid(*editor, row(0));
    EXPECT_EQ(editor->lines()[0], "Loop for each element in list [] {");
    EXPECT_EQ(widget<wxStaticText>(0, "loop_list_length")->GetLabel(), "0 iterations");
}

// With 45 elements the grid opens with 50 rows, and Add Rows raises that to 60. Both counts go
// into one int as after * 1000 + before, so a single check covers them: 60 * 1000 + 50.
TEST_F(LoopGridsTest, LongListsGetRoomInTens) {
    std::string elements;
    // Builds "0`'`1`'`...`'`44", with the separator placed only between elements.
    for (int i = 0; i < 45; ++i) elements += (i ? "`'`" : "") + std::to_string(i);
    open({"Loop for each element in list [" + elements + "] {", "}"});
    int rows = 0;
    when_dialog_shows("Loop List: - Flows", [&rows](wxDialog* dialog) {
        rows = static_cast<LoopListGrid*>(dialog)->grid->GetNumberRows();
        click(button_labelled(dialog, "Add Rows"));
        rows += 1000 * static_cast<LoopListGrid*>(dialog)->grid->GetNumberRows();
        click(button_labelled(dialog, "OK"));
    });
    open_loop_list_grid(*editor, row(0));
    EXPECT_EQ(rows, 60 * 1000 + 50);
    // The rows added empty bring no elements, so the line comes back unchanged.
    EXPECT_EQ(editor->lines()[0], "Loop for each element in list [" + elements + "] {");
}

TEST_F(LoopGridsTest, TableGridShowsHeaderAndIterationLabels) {
    open({kDefaultTable, "}"});
    when_dialog_shows("Loop Table: - Flows", [](wxDialog* dialog) {
        auto* table = static_cast<LoopTableGrid*>(dialog);
        CustomGrid* grid = table->grid;
        // The header plus two data rows open in 41 rows. Row 0 holds the header, has a blank row
        // label and is drawn grey and bold, while the data rows are numbered from 1.
        EXPECT_EQ(grid->GetNumberRows(), 41);
        EXPECT_EQ(grid->GetNumberCols(), 3);
        EXPECT_EQ(grid->text(0, 0), "Name");
        EXPECT_EQ(grid->text(2, 2), "US");
        EXPECT_EQ(grid->GetRowLabelValue(0), "");
        EXPECT_EQ(grid->GetRowLabelValue(1), "1");
        EXPECT_EQ(grid->GetRowLabelValue(2), "2");
        EXPECT_EQ(grid->GetCellBackgroundColour(0, 1), wxColour(230, 230, 230));
        EXPECT_EQ(grid->GetCellFont(0, 1).GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_NE(grid->GetCellBackgroundColour(1, 1), wxColour(230, 230, 230));

        // Delete Row with the cursor on the header leaves the row count at 41. With the cursor on
        // row 1 it removes the first data row, and the second data row moves up into row 1.
        grid->SetGridCursor(0, 1);
        click(button_labelled(dialog, "Delete Row"));  // the header stays
        EXPECT_EQ(grid->GetNumberRows(), 41);
        grid->SetGridCursor(1, 1);
        click(button_labelled(dialog, "Delete Row"));
        EXPECT_EQ(grid->text(1, 0), "Lena Voss");
        // Add Column appends column 3, which is named City. Delete Column with the cursor in
        // column 1 then removes ID, leaving the headers Name, Country, City.
        click(button_labelled(dialog, "Add Column"));
        grid->set_text(0, 3, "City");
        grid->SetGridCursor(0, 1);
        click(button_labelled(dialog, "Delete Column"));
        click(button_labelled(dialog, "OK"));
    });
    open_loop_table_grid(*editor, row(0));
    // The remaining data row has no City cell, so it is written with an empty third cell: the
    // trailing `'` before ].
    EXPECT_EQ(editor->lines()[0],
              "Loop for each row in table [Name`'`Country`'`City`'''`Lena Voss`'`US`'`] {");
    EXPECT_EQ(widget<wxStaticText>(0, "loop_table_length")->GetLabel(), "1 iterations");
    // After the two fixed variables, the menu holds one loop.table.<name> entry per header name,
    // in column order.
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "loop.table.Name",
                                        "loop.table.Country", "loop.table.City"}));
}

TEST_F(LoopGridsTest, TableHeaderEditsFollowTheMenuAndEmptyNamesAreSkipped) {
    open({kDefaultTable, "}"});
    when_dialog_shows("Loop Table: - Flows", [this](wxDialog* dialog) {
        // While the dialog is open the table's names are out of the menu.
        EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value"}));
        CustomGrid* grid = static_cast<LoopTableGrid*>(dialog)->grid;
        grid->set_text(0, 0, "Person");
        // Column 2 loses its name but keeps its cells, and it stays in the line as an empty header
        // cell.
        grid->set_text(0, 2, "");
        // Writing into row 4 leaves row 3 empty between data rows. That row is kept as three empty
        // cells, which brings the count to 4 iterations.
        grid->set_text(4, 0, "after a gap");
        dialog->EndModal(wxID_CANCEL);  // the close box writes the grid back as well
    });
    open_loop_table_grid(*editor, row(0));
    EXPECT_EQ(
        editor->lines()[0],
        "Loop for each row in table [Person`'`ID`'``'''`Tomas Brel`'`1111`'`UK`'''`Lena Voss`'`2222`'`US"
        "`'''``'``'``'''`after a gap`'``'`] {");
    EXPECT_EQ(widget<wxStaticText>(0, "loop_table_length")->GetLabel(), "4 iterations");
    // The emptied header name gets no menu entry, while Person replaces Name.
    EXPECT_EQ(variables_menu(),
              (Labels{"internet.conn", "clipboard.value", "loop.table.Person", "loop.table.ID"}));
}

// The header has two names, the first row three cells and the second row one cell. The grid takes
// the widest row's three columns, and writing back pads every row to three cells: an empty third
// header name and two empty cells after "4".
TEST_F(LoopGridsTest, RaggedHandEditedTableKeepsEveryCell) {
    open({"Loop for each row in table [A`'`B`'''`1`'`2`'`3`'''`4] {", "}"});
    when_dialog_shows("Loop Table: - Flows", [](wxDialog* dialog) {
        EXPECT_EQ(static_cast<LoopTableGrid*>(dialog)->grid->GetNumberCols(), 3);
        click(button_labelled(dialog, "OK"));
    });
    open_loop_table_grid(*editor, row(0));
    EXPECT_EQ(editor->lines()[0], "Loop for each row in table [A`'`B`'``'''`1`'`2`'`3`'''`4`'``'`] {");
}

// The same four-column table is expected from each format. It holds numbers (3, 0.1, 1234567.25),
// dates and non-ASCII text, and some cells are empty. Only the CSV's first cell of the last row
// keeps a comma.
TEST_F(LoopGridsTest, ImportFillsTheGridFromEachFormat) {
    struct Case {
        std::string file;
        std::string line;
    };
    const std::string people =
        "Loop for each row in table [Name`'`ID`'`Country`'`Joined`'''`Tomas "
        "Brel`'`3`'`UK`'`2024-03-05`'''`Lena "
        "Voss`'`0.1`'``'``'''`";
    for (const Case& c : {Case{"people.xlsx", people + "Zoë Ärmel 東京`'`1234567.25`'`US`'`1999-12-31] {"},
                          Case{"people.xls", people + "Zoë Ärmel 東京`'`1234567.25`'`US`'`1999-12-31] {"},
                          Case{"people.csv", people + "Zoë Ärmel, 東京`'`1234567.25`'`US`'`1999-12-31] {"}}) {
        SCOPED_TRACE(c.file);
        // Built with no parent straight from the decoded default table, so import_file is called
        // directly instead of from a modal callback.
        LoopTableGrid dialog(nullptr, "Flows", "", decode_loop_table(kDefaultTable));
        // This cell lies far below the imported rows. The expected line at 218 holds no "old", so
        // the import replaces the grid's content rather than writing over part of it.
        dialog.grid->set_text(30, 0, "old");
        dialog.import_file(fixture(c.file));
        EXPECT_EQ(dialog.grid->GetNumberCols(), 4);
        EXPECT_EQ(dialog.grid->GetNumberRows(), 41);
        EXPECT_EQ(table_loop_line(dialog.table()), wxString::FromUTF8(c.line).utf8_string());
        // The third data row sits in grid row 3 and is labelled "3".
        EXPECT_EQ(dialog.grid->GetRowLabelValue(3), "3");
    }
}

TEST_F(LoopGridsTest, AWideImportWidensTheDialogAndScrollsWhatStillDoesNotFit) {
    // The process id in the file name keeps runs that happen at the same time from sharing one
    // file.
    const std::filesystem::path sheet =
        std::filesystem::temp_directory_path() / ("pemiko-wide-" + std::to_string(::getpid()) + ".csv");
    {
        std::ofstream out(sheet);
        // Four rows of 80 long cells make the table wider than the dialog can become.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 80; ++column)
                out << (column ? "," : "") << "A rather long cell " << column;
            out << "\n";
        }
    }
    LoopTableGrid dialog(nullptr, "Flows", "", {{"Name"}});
    dialog.Show();
    // The width is read only after the window manager has framed the dialog, so the later
    // comparison measures the import's effect and not the first placement.
    test::wait_until_framed(&dialog);
    const int width_before = dialog.GetSize().x;
    dialog.import_file(sheet.string());
    // Waits again so that the size set by the import has been applied before anything is measured.
    test::wait_until_framed(&dialog);
    std::filesystem::remove(sheet);
    EXPECT_EQ(dialog.grid->GetNumberCols(), 80);
    EXPECT_GT(dialog.GetSize().x, width_before) << "widened for the new columns";
    EXPECT_TRUE(test::on_screen(&dialog)) << dialog.GetScreenRect();
    EXPECT_TRUE(test::shows_whole(dialog.grid))
        << "the grid ends inside the dialog: " << dialog.grid->GetScreenRect();
    // The right edge of the last column lies past the grid's client width. So the dialog stopped
    // growing and the grid has to scroll.
    EXPECT_GT(dialog.grid->CellToRect(0, 79).GetRight(), dialog.grid->GetClientSize().x)
        << "more than the screen holds";
    EXPECT_TRUE(dialog.grid->IsScrollbarShown(wxHORIZONTAL)) << "the rest scrolls";
}

TEST_F(LoopGridsTest, ImportedLineBreaksKeepTheLoopLineWholeAndShowAgainInTheGrid) {
    open({"Loop for each row in table [A`'`B] {", "}"});
    when_dialog_shows("Loop Table: - Flows", [](wxDialog* dialog) {
        static_cast<LoopTableGrid*>(dialog)->import_file(fixture("line_break_cell.csv"));
        click(button_labelled(dialog, "OK"));
    });
    open_loop_table_grid(*editor, row(0));
    // The imported line break is stored as ``nl``, so the loop line stays a single line.
    EXPECT_EQ(editor->lines()[0], "Loop for each row in table [Name`'`Note`'''`Lena`'`line1``nl``line2] {");

    std::string shown;
    when_dialog_shows("Loop Table: - Flows", [&shown](wxDialog* dialog) {
        shown = static_cast<LoopTableGrid*>(dialog)->grid->text(1, 1);
        click(button_labelled(dialog, "OK"));
    });
    open_loop_table_grid(*editor, row(0));
    // Reopening turns ``nl`` back into a real newline in the cell, and OK writes it back
    // unchanged.
    EXPECT_EQ(shown, "line1\nline2");
    EXPECT_EQ(editor->lines()[0], "Loop for each row in table [Name`'`Note`'''`Lena`'`line1``nl``line2] {");
}

TEST_F(LoopGridsTest, ImportIgnoresOtherExtensionsAndReportsDamage) {
    LoopTableGrid dialog(nullptr, "Flows", "", decode_loop_table(kDefaultTable));
    const CellRows before = dialog.table();
    // Drops the last four characters, "xlsx", and appends "XLSX". The import does nothing and
    // shows no dialog, since no wxTEST_DIALOG is set up here.
    dialog.import_file(fixture("people.xlsx").substr(0, fixture("people.xlsx").size() - 4) + "XLSX");
    EXPECT_EQ(dialog.table(), before);

    // The name says workbook, but the content is plain text. The import shows a modal message,
    // which is answered OK, and the table stays as it was.
    const fs::path broken = root / "broken.xlsx";
    std::ofstream(broken) << "not a workbook";
    wxTEST_DIALOG(dialog.import_file(broken.string()),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the import error"));
    EXPECT_EQ(dialog.table(), before);
}

TEST_F(LoopGridsTest, AddCommandsMovesTickedLinesIntoTheLoop) {
    open({"Wait 1", "Wait 2", "Loop forever {", "Wait 3", "}", "Wait 4"});
    when_dialog_shows("Add Loop Commands - Flows", [](wxDialog* dialog) {
        auto* add = static_cast<AddLoopCommandsDialog*>(dialog);
        // The list shows all six workflow lines, with the loop's own line (index 2) blank.
        EXPECT_EQ(add->commands->GetCount(), 6u);
        EXPECT_EQ(add->commands->GetString(2), "");
        // Setting the box does not send its event, so check_all is called by hand after each
        // change. Ticking the box checks all six lines, and unticking it clears them.
        add->select_all->SetValue(true);
        add->check_all();
        EXPECT_EQ(add->get_selections(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        add->select_all->SetValue(false);
        add->check_all();
        // Ticks "Wait 1" above the loop and "Wait 4" below it.
        add->commands->Check(0);
        add->commands->Check(5);
        dialog->EndModal(wxID_OK);
    });
    open_add_loop_commands_dialog(*editor, row(2));
    run_pending_events();
    current_editor();
    // In this case the line from above the loop becomes the first line of the body, and the line
    // from below it becomes the last.
    EXPECT_EQ(editor->lines(),
              (std::vector<std::string>{"Wait 2", "Loop forever {", "Wait 1", "Wait 3", "Wait 4", "}"}));
    EXPECT_TRUE(editor->has_unsaved_changes());
    // The file holds the workflow as it was before the move.
    std::ifstream saved(root / "workflows" / "Flows.txt", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(saved)), {});
    // The saved file uses CRLF line endings.
    EXPECT_NE(file.find("Wait 1\r\nWait 2\r\nLoop forever {"), std::string::npos) << file;
    // The editor's built rows must match the six lines after the move.
    EXPECT_EQ(editor->built_positions(), rows_up_to(6u));
}

// The loop spans the whole workflow, so nothing can be moved. A message is shown, and the lines
// stay as they were.
TEST_F(LoopGridsTest, AddCommandsOnAWholeWorkflowLoopOnlyTells) {
    open({"Loop forever {", "Wait 3", "}"});
    wxTEST_DIALOG(
        open_add_loop_commands_dialog(*editor, row(0)),
        wxExpectModal<wxMessageDialog>(wxID_OK).Describe("There are no commands outside the loop."));
    EXPECT_EQ(editor->lines(), (std::vector<std::string>{"Loop forever {", "Wait 3", "}"}));
}

}  // namespace
}  // namespace pemiko::grid_test
