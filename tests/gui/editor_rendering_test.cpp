/*
 * Checks how the editor turns workflow lines into rows and draws them: normalised lines and
 * depths, indent room, command labels, messages for unknown lines, rows marked for bytes that are
 * not UTF-8, move arrows and their alignment, the loading dialog, button pictures, sideways
 * scrolling and arrow hover pictures. Each test opens lines through the fixture's open(), reads
 * the built row widgets back by position, and closes the editor before opening again inside a
 * loop. LoadingDialogWatch is an event filter that is active for as long as it lives; it notes the
 * progress dialog and can press its Cancel button. same_pixels compares two bitmaps by their
 * colour bytes.
 */
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/eventfilter.h>
#include <wx/progdlg.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/tooltip.h>

#include <algorithm>

#include "core/text_util.h"
#include "editor_fixture.h"
#include "gui/editor/row_moves.h"
#include "gui/save_changes_dialog.h"
#include "gui/widget_helpers.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

class EditorRendering : public EditorTest {};

TEST_F(EditorRendering, NormalisesTheLinesAndKeepsEveryListInStep) {
    // given is what is opened, shown is what the editor makes of it, and indents holds one depth
    // per shown line plus one more at the end, so {"Wait 0.5"} comes with {0, 0}.
    struct Case {
        Lines given;
        Lines shown;
        std::vector<int> indents;
    };
    // The cases in order: blank lines are dropped, an unclosed block gets its "}", a stray "}" is
    // dropped, two unclosed blocks get two closers, and a commented "#If" opens no block, so the
    // line below it stays at depth 0.
    const std::vector<Case> cases = {
        {{"", "", "Wait 0.5", ""}, {"Wait 0.5"}, {0, 0}},
        {{"Loop forever {", "Wait 0.5"}, {"Loop forever {", "Wait 0.5", "}"}, {0, 1, 1, 0}},
        {{"}", "Wait 0.5"}, {"Wait 0.5"}, {0, 0}},
        {{"If {{~diameter~}} < ~10~ {", "Loop forever {", "Wait 0.5"},
         {"If {{~diameter~}} < ~10~ {", "Loop forever {", "Wait 0.5", "}", "}"},
         {0, 1, 2, 2, 1, 0}},
        {{"#If {{~a~}} equals ~b~ {", "Wait 1"}, {"#If {{~a~}} equals ~b~ {", "Wait 1"}, {0, 0, 0}},
    };
    // Every case is closed at the end of the loop, so the next open starts from a new editor.
    for (const auto& c : cases) {
        open(c.given);
        EXPECT_EQ(editor->lines(), c.shown);
        EXPECT_EQ(editor->document.depths(), c.indents);
        // Fatal here because the loop below reads the indent of every position; short workflows
        // are built whole, so positions 0 to size-1 must all exist.
        ASSERT_EQ(editor->built_positions(), rows_up_to(c.shown.size()));
        for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(indent_width(i), 20 * c.indents[i]) << i;
        // Unsaved exactly when normalising changed something: the first case lost its blank lines,
        // while the last case comes back as given.
        EXPECT_EQ(editor->has_unsaved_changes(), c.given != c.shown);
        close_editor();
    }
}

// The depth shows on screen: each level takes the same room before a row's widgets, also after a
// move changes the depth.
TEST_F(EditorRendering, NestedRowsStandInByTheirDepth) {
    // The depths are 0, 1, 2, 2, 1, 0: a "}" takes the depth of the body it closes, and the line
    // after the loop is back at 0.
    open({"Loop forever {", "If {{~a~}} equals ~b~ {", "Wait 1", "}", "}", "Key Enter Tap"});
    // Laying out first makes the indent label's size current before it is measured.
    auto room_before = [this](size_t k) {
        editor->lay_out_rows();
        return widgets(k).front()->GetSize().x;  // the indent label
    };
    EXPECT_EQ(room_before(0), 0);
    EXPECT_EQ(room_before(1), kIndentPerLevel);
    EXPECT_EQ(room_before(2), 2 * kIndentPerLevel);
    EXPECT_EQ(room_before(5), 0);
    // One more level moves the command box right by exactly one step.
    EXPECT_EQ(command_box(2)->GetPosition().x - command_box(1)->GetPosition().x, kIndentPerLevel);
    // Moving the last line up takes it past the loop's "}" to position 4, so it ends up inside the
    // loop at depth 1.
    move_command_up(*editor, row(5));
    EXPECT_EQ(editor->lines()[4], "Key Enter Tap");
    EXPECT_EQ(room_before(4), kIndentPerLevel) << "moved into the loop";
}

TEST_F(EditorRendering, RowsShowTheirKindOrWhyTheyAreUnknown) {
    open({"Left-mouse click at (284, 531)", "   ", "Key Foo Tap", "#note", "Key Enter Tap",
          "Hotkey Ctrl + S"});
    EXPECT_EQ(command_box(0)->GetValue(), "Mouse button");
    // A line of blanks gets a row with no command box, and its text stays as written.
    EXPECT_EQ(command_box(1), nullptr) << "a line of blanks is an empty row";
    EXPECT_EQ(editor->lines()[1], "   ");
    EXPECT_EQ(command_box(2)->GetValue(), "");
    auto texts = widgets_of_type<wxStaticText>(2);
    ASSERT_FALSE(texts.empty());
    // The message quotes the line in lower case, while the stored line keeps its own case.
    EXPECT_EQ(texts.back()->GetLabel(), "**Unknown command from line: \"key foo tap\"");
    EXPECT_EQ(editor->lines()[2], "Key Foo Tap");
    EXPECT_EQ(command_box(3)->GetValue(), "Comment");
    EXPECT_EQ(command_box(4)->GetValue(), "Special key");
    EXPECT_EQ(command_box(5)->GetValue(), "Hotkey");
}

TEST_F(EditorRendering, UnrecognisedRowsNameNoCommand) {
    // An Assign or If with an empty variable name is not recognised; the "}" at position 2 is not
    // checked.
    open({"Assign {{~~}}=2", "If {{~~}} equals ~a~ {", "}"});
    for (size_t position : {0u, 1u}) {
        EXPECT_EQ(command_box(position)->GetValue(), "") << editor->lines()[position];
        EXPECT_EQ(widgets_of_type<wxStaticText>(position).back()->GetLabel(),
                  "**Unknown command from line: \"" + to_lower(editor->lines()[position]) + "\"");
    }
}

TEST_F(EditorRendering, BytesThatAreNotUtf8AreShownReplacedAndTheRowSaysSo) {
    // The first line holds a byte that is not valid UTF-8.
    open({"Type:caf\xE9 au lait", "Wait 1"});
    auto* box = widgets_of_type<wxTextCtrl>(0).at(0);
    // The box shows U+FFFD in place of that byte, while the stored line keeps the raw byte.
    EXPECT_EQ(box->GetValue().utf8_string(), "caf\uFFFD au lait");
    EXPECT_EQ(editor->lines()[0], "Type:caf\xE9 au lait") << "nothing changes until the user types";
    ASSERT_NE(box->GetToolTip(), nullptr);
    EXPECT_TRUE(box->GetToolTip()->GetTip().Contains("not UTF-8"));
    EXPECT_EQ(widgets_of_type<wxTextCtrl>(1).at(0)->GetToolTip(), nullptr) << "only that row is marked";

    // A synthetic pointer entry into the box must put the same warning in the status bar; pending
    // events are flushed before the status text is read.
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(enter);
    flush_events();
    EXPECT_TRUE(editor->GetStatusBar()->GetStatusText().Contains("not UTF-8"));
}

TEST_F(EditorRendering, MoveButtonsHideAtTheEndsAndOnAFinalBlock) {
    // A "}" is added, so there are four lines; the block is the last top-level item, so it offers
    // no down arrow, while the row inside it does.
    open({"Wait 1", "Loop forever {", "Wait 2"});
    ASSERT_EQ(editor->lines().size(), 4u);
    EXPECT_FALSE(move_button_offered(0, "move_up"));
    EXPECT_TRUE(move_button_offered(0, "move_down"));
    EXPECT_TRUE(move_button_offered(1, "move_up"));
    EXPECT_FALSE(move_button_offered(1, "move_down")) << "the final top-level block cannot go down";
    EXPECT_TRUE(move_button_offered(2, "move_down"));

    // The new click goes after the block at depth 0, as the depths {0, 0, 1, 1, 0, 0} show for
    // five lines, so the block is no longer last.
    editor->add_command();
    EXPECT_EQ(editor->lines().back(), "Left-mouse click at (10, 10)");
    EXPECT_EQ(editor->document.depths(), (std::vector<int>{0, 0, 1, 1, 0, 0}));
    EXPECT_TRUE(move_button_offered(1, "move_down")) << "after \"+\" the block can go down again";
    EXPECT_FALSE(move_button_offered(4, "move_down"));
    EXPECT_TRUE(move_button_offered(4, "move_up"));
}

// A row that offers no arrow keeps the arrows' room: its command box stands where the others do.
TEST_F(EditorRendering, CommandBoxesLineUpWithAndWithoutMoveButtons) {
    // A single row and a single block both start without arrows; after "+" the same row offers a
    // down arrow, and its command box must not move sideways.
    for (const Lines& lines : {Lines{"Wait 1"}, Lines{"Loop forever {", "}"}}) {
        open(lines);
        editor->lay_out_rows();
        ASSERT_FALSE(move_button_offered(0, "move_up"));
        ASSERT_FALSE(move_button_offered(0, "move_down"));
        const int alone = command_box(0)->GetPosition().x;

        editor->add_command();
        ASSERT_TRUE(move_button_offered(0, "move_down"));
        const size_t last = editor->lines().size() - 1;
        EXPECT_EQ(command_box(0)->GetPosition().x, alone) << lines[0];
        EXPECT_EQ(command_box(last)->GetPosition().x, alone) << lines[0];
        close_editor();
    }
}

// No lines means no rows; the first "+" makes one row with nothing to swap with, and it counts as
// a change.
TEST_F(EditorRendering, AnEmptyWorkflowGetsAFirstRowWithoutMoveButtons) {
    open({});
    EXPECT_TRUE(editor->built_positions().empty());
    editor->add_command();
    ASSERT_EQ(editor->lines(), Lines{"Left-mouse click at (10, 10)"});
    EXPECT_FALSE(move_button_offered(0, "move_up"));
    EXPECT_FALSE(move_button_offered(0, "move_down"));
    EXPECT_TRUE(editor->has_unsaved_changes());
}

// Watches for the loading dialog and, when asked, presses its Cancel button.
class LoadingDialogWatch : public wxEventFilter {
public:
    // The filter is registered when the watch is made and removed when it is destroyed, so it sees
    // events only within the scope of the watch.
    explicit LoadingDialogWatch(bool cancel) : cancel_(cancel) { wxEvtHandler::AddFilter(this); }
    ~LoadingDialogWatch() override { wxEvtHandler::RemoveFilter(this); }
    // Every event in the program passes through here; only events whose window has a progress
    // dialog as its top-level parent are noted, and all events are passed on with Event_Skip.
    int FilterEvent(wxEvent& event) override {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        auto* dialog = window ? dynamic_cast<wxGenericProgressDialog*>(wxGetTopLevelParent(window)) : nullptr;
        if (!dialog) return Event_Skip;
        seen = true;
        title = dialog->GetTitle().ToStdString();
        // cancelled_ makes Cancel be pressed once, on the first dialog event whose dialog has a
        // Cancel button, by sending it a button event.
        if (cancel_ && !cancelled_) {
            if (auto* button = dialog->FindWindow(wxID_CANCEL)) {
                cancelled_ = true;
                wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
                press.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(press);
            }
        }
        return Event_Skip;
    }
    bool seen = false;
    std::string title;

private:
    bool cancel_;
    bool cancelled_ = false;
};

TEST_F(EditorRendering, MoreThanTwentyFiveLinesShowTheLoadingDialog) {
    // 25 lines load without the dialog and 26 show it, which pins the threshold.
    for (size_t count : {25u, 26u}) {
        LoadingDialogWatch watch(false);
        open(Lines(count, "Wait 1"));
        EXPECT_EQ(watch.seen, count > 25) << count;
        if (watch.seen) {
            EXPECT_EQ(watch.title, "Pemiko Loading \"Test\"");
        }
        EXPECT_EQ(editor->lines().size(), count);
        EXPECT_EQ(editor->built_positions().front(), 0) << "the first rows are shown";
        close_editor();
    }
}

TEST_F(EditorRendering, CancellingTheLoadingThenTheSaveQuestionLeavesAUsableEditor) {
    // 41 lines with a leading blank one that gets trimmed, which leaves 40 lines and a changed
    // workflow.
    Lines lines(40, "Wait 1");
    lines.insert(lines.begin(), "");  // trimmed, so the workflow counts as changed and leaving asks
    LoadingDialogWatch watch(true);
    // Cancelling the load leads to the save question; the test helper expects it to be modal and
    // answers Cancel, so the editor must stay open.
    wxTEST_DIALOG(open(lines), wxExpectModal<wxDialog>(wxID_CANCEL).Describe("the save question"));
    ASSERT_TRUE(watch.seen);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsFrozen());
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->built_positions().front(), 0) << "the first rows are shown";
    const long last = static_cast<long>(editor->lines().size()) - 1;
    EXPECT_NE(editor->bring_into_view(last), nullptr) << "the scroll area reaches every line";
    // Even after a cancelled load, the depths keep one more entry than there are lines.
    EXPECT_EQ(editor->document.depths().size(), editor->lines().size() + 1);
    editor->add_command();
    // 40 lines plus the added row.
    EXPECT_EQ(editor->lines().size(), 41u);
}

// Loads the up arrow, recolours it grey and scales it to the move-button size, once as it is and
// once mirrored.
TEST_F(EditorRendering, ButtonPicturesAreRecolouredScaledAndMirrored) {
    const std::string up = std::string(PEMIKO_SOURCE_DATA_DIR) + "/up_arrow.png";
    const wxImage grey = button_image(up, wxColour(100, 100, 100), kMoveButtonSize).ConvertToImage();
    const wxImage mirrored =
        button_image(up, wxColour(100, 100, 100), kMoveButtonSize, true).ConvertToImage();
    // The move-button size comes out as 15 by 9 pixels.
    ASSERT_EQ(grey.GetSize(), wxSize(15, 9));
    bool any_black = false;
    bool any_grey = false;
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 9; ++y) {
            // Pixels with alpha below 200 are skipped; every opaque pixel must be grey, and none
            // may stay black.
            if (grey.HasAlpha() && grey.GetAlpha(x, y) < 200) continue;
            const int r = grey.GetRed(x, y), g = grey.GetGreen(x, y), b = grey.GetBlue(x, y);
            any_black = any_black || (r == 0 && g == 0 && b == 0);
            any_grey = any_grey || (r == 100 && g == 100 && b == 100);
            // Mirroring flips the picture top to bottom: row y matches row 8 - y, so row 0 pairs
            // with row 8.
            EXPECT_EQ(grey.GetRed(x, y), mirrored.GetRed(x, 8 - y));
        }
    }
    EXPECT_TRUE(any_grey);
    EXPECT_FALSE(any_black);
    // A missing file still gives a bitmap of the requested size, 10 by 10 for the delete button.
    const wxImage missing = button_image("/nonexistent.png", *wxBLACK, kDeleteButtonSize).ConvertToImage();
    EXPECT_EQ(missing.GetSize(), wxSize(10, 10));
}

// Four or five hotkey boxes make a row wider than the panel: it scrolls sideways, so that the last
// box and the delete cross can be reached.
TEST_F(EditorRendering, RowsWiderThanThePanelScrollSidewaysToTheirDeleteCross) {
    for (int keys : {4, 5}) {
        // Four boxes by the setting, five because the line names five keys.
        open({keys == 4 ? "Hotkey Ctrl + Shift + Alt + S" : "Hotkey Ctrl + Shift + Alt + S + A", "Wait 1"}, 4);
        // A y of -1 leaves the vertical scroll where it is.
        editor->edit->Scroll(10000, -1);  // as far right as it goes
        flush_events();
        const wxRect shown(editor->edit->GetClientSize());
        const auto boxes = widgets_of_type<wxComboBox>(0);
        // The command box plus one combo box per key: 5 boxes for 4 keys, 6 boxes for 5.
        ASSERT_EQ(boxes.size(), static_cast<size_t>(keys) + 1) << "the command box and the key boxes";
        auto* cross = matching_widget_in_edit_row(row(0), "delete_x").widget;
        ASSERT_NE(cross, nullptr);
        EXPECT_TRUE(shown.Contains(cross->GetRect())) << keys << " keys";
        EXPECT_TRUE(shown.Contains(boxes.back()->GetRect())) << keys << " keys";
        close_editor();
    }
}

// Bitmaps of different sizes never match; otherwise the RGB bytes are compared and alpha is not,
// for example 15 × 9 × 3 = 405 bytes.
bool same_pixels(const wxBitmap& shown, const wxBitmap& expected) {
    const wxImage a = shown.ConvertToImage();
    const wxImage b = expected.ConvertToImage();
    if (a.GetSize() != b.GetSize()) return false;
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * static_cast<size_t>(a.GetHeight()) * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// Clicking a move arrow moves its row away from under the pointer: the arrow shows its normal
// picture again, and the arrow that came under the pointer shows the hover one.
TEST_F(EditorRendering, AMovedRowsArrowTakesItsNormalPictureBack) {
    open({"Wait 1", "Wait 2", "Wait 3"});
    auto down_arrow = [this](size_t k) {
        return editor->view_of(row(k)).down;
    };
    wxBitmapButton* clicked = down_arrow(0);
    ASSERT_NE(clicked, nullptr);
    // Moves the real pointer to the arrow's centre, so that after the move the pointer really
    // rests over whichever arrow is now at row 0.
    clicked->WarpPointer(clicked->GetSize().x / 2, clicked->GetSize().y / 2);
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(clicked);
    // The synthetic entry sets the hover picture, which is checked before the move.
    clicked->GetEventHandler()->ProcessEvent(enter);
    flush_events();
    ASSERT_TRUE(same_pixels(clicked->GetBitmap(), editor->images.move_down.hover));

    move_command_down(*editor, row(0));
    flush_events();
    ASSERT_EQ(editor->lines(), (Lines{"Wait 2", "Wait 1", "Wait 3"}));
    // The button travels with its line: after the swap, the clicked arrow belongs to position 1.
    ASSERT_EQ(down_arrow(1), clicked);
    EXPECT_TRUE(same_pixels(clicked->GetBitmap(), editor->images.move_down.normal));
    EXPECT_TRUE(same_pixels(down_arrow(0)->GetBitmap(), editor->images.move_down.hover))
        << "the arrow now under the pointer";
}

}  // namespace
}  // namespace pemiko::testing
