/*
 * Checks that each kind of row shows its line's fields in its widgets, and that picking or typing
 * in those widgets rewrites the line. The tests also cover the hotkey box setting, validation of
 * coordinate and wait boxes with red text and error labels, and the Variables menu's counting,
 * inserting and tidying. EditorRows adds two helpers that read a row's combo box values, leaving
 * out the command box, and its text box values, both in widget order. Edits go through the
 * fixture's pick and type, and each test then reads the result back from editor->lines() and
 * error_text.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>

#include "editor_fixture.h"
#include "typed_by_user.h"
#include "gui/editor/lazy_combo_box.h"
#include "gui/editor/variables_menu.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

class EditorRows : public EditorTest {
protected:
    // The command box is skipped by its name, so index 0 is the row's first field.
    std::vector<std::string> combo_values(size_t row) {
        std::vector<std::string> values;
        for (auto* box : widgets_of_type<wxComboBox>(row))
            if (box->GetName() != "command") values.push_back(box->GetValue().ToStdString(wxConvUTF8));
        return values;
    }
    std::vector<std::string> text_values(size_t row) {
        std::vector<std::string> values;
        for (auto* box : widgets_of_type<wxTextCtrl>(row))
            values.push_back(box->GetValue().ToStdString(wxConvUTF8));
        return values;
    }
};

TEST_F(EditorRows, EachKindIsFilledFromItsLine) {
    struct Case {
        std::string line;
        std::vector<std::string> combos;
        std::vector<std::string> texts;
    };
    // Worth noting: a click with no pair shows 0 and 0, "``nl``" shows as a real line break, a
    // two-key hotkey under the default setting leaves an empty third box, and "## a remark #"
    // shows only "a remark".
    const std::vector<Case> cases = {
        {"Left-mouse click at (284, 531)", {"Left", "Click"}, {"284", "531"}},
        {"Right-mouse release at (3, 4)", {"Right", "Release"}, {"3", "4"}},
        {"Left-mouse click", {"Left", "Click"}, {"0", "0"}},
        {"Type:The circle is small.", {}, {"The circle is small."}},
        {"Type:one``nl``two", {}, {"one\ntwo"}},
        {"Wait 0.5", {}, {"0.5"}},
        {"Key Enter Tap", {"Enter", "Tap"}, {}},
        {"Key F1 Press", {"F1", "Press"}, {}},
        {"Key PlayPause Release", {"PlayPause", "Release"}, {}},
        {"Hotkey Ctrl + Shift + Left", {"Ctrl", "Shift", "Left"}, {}},
        {"Hotkey Ctrl + S", {"Ctrl", "S", ""}, {}},
        {"Mouse-move to (5, 6)", {}, {"5", "6"}},
        {"Double-click at (7, 8)", {}, {"7", "8"}},
        {"Triple-click at (9, 10)", {}, {"9", "10"}},
        {"## a remark #", {}, {"a remark"}},
    };
    Lines lines;
    for (const auto& c : cases) lines.push_back(c.line);
    open(lines);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(combo_values(i), cases[i].combos) << cases[i].line;
        EXPECT_EQ(text_values(i), cases[i].texts) << cases[i].line;
    }
    // For example, "Left-mouse click" keeps having no pair even though its boxes show 0 and 0.
    EXPECT_EQ(editor->lines(), lines) << "building rows never rewrites a line";
    // Rows 6, 7 and 8 hold a special, a function and a media key; index 1 is the key box because
    // index 0 is the command box.
    const std::vector<std::pair<size_t, const std::vector<std::string>*>> key_tables = {
        {6, &editor->software_info.special_keys},
        {7, &editor->software_info.function_keys},
        {8, &editor->software_info.media_keys}};
    for (const auto& [row, table] : key_tables) {
        auto* box = dynamic_cast<LazyComboBox*>(widgets_of_type<wxComboBox>(row)[1]);
        ASSERT_NE(box, nullptr);
        // The key box fills its list only on demand, so the list is filled here before it is
        // counted against its table.
        box->fill_choices();
        EXPECT_EQ(box->GetCount(), table->size()) << row;
        EXPECT_EQ(box->GetValue(), cases[row].combos[0]) << "the shown key stays when the list fills";
    }
}

TEST_F(EditorRows, HotkeyBoxesFollowTheSettingButKeepEveryKey) {
    // With the setting at 2, the three-key line still shows all three keys, and the two-key line
    // shows exactly two.
    open({"Hotkey Ctrl + Shift + Left", "Hotkey Ctrl + S"}, 2);
    EXPECT_EQ(combo_values(0), (std::vector<std::string>{"Ctrl", "Shift", "Left"}));
    EXPECT_EQ(combo_values(1), (std::vector<std::string>{"Ctrl", "S"}));
    pick(widgets_of_type<wxComboBox>(0)[2], "Alt");  // [0] is the command box
    EXPECT_EQ(editor->lines()[0], "Hotkey Ctrl + Alt + Left");
    close_editor();
    // With the setting at 4, a two-key line gets two empty boxes.
    open({"Hotkey Ctrl + S"}, 4);
    EXPECT_EQ(combo_values(0), (std::vector<std::string>{"Ctrl", "S", "", ""}));
}

TEST_F(EditorRows, WidgetEditsRewriteTheLine) {
    struct Case {
        std::string line;
        size_t combo;  // index among the row's comboboxes, command box excluded; -1 for a text box
        size_t text;
        std::string value;
        std::string expected;
    };
    // The largest size_t marks the kind of widget a case does not use.
    constexpr size_t none = size_t(-1);
    // Worth noting: an empty coordinate writes 0, "2" is written as "Wait 2.0", an emptied wait
    // writes "Wait 0", and a line break is written back as "``nl``".
    const std::vector<Case> cases = {
        {"Left-mouse click at (284, 531)", 1, none, "Press", "Left-mouse press at (284, 531)"},
        {"Left-mouse click at (284, 531)", 0, none, "Right", "Right-mouse click at (284, 531)"},
        {"Right-mouse click at (284, 531)", 0, none, "Middle", "Middle-mouse click at (284, 531)"},
        {"Middle-mouse press at (284, 531)", 0, none, "Left", "Left-mouse press at (284, 531)"},
        {"Left-mouse click at (284, 531)", none, 0, "300", "Left-mouse click at (300, 531)"},
        {"Left-mouse click at (284, 531)", none, 1, "600", "Left-mouse click at (284, 600)"},
        {"Left-mouse click at (284, 531)", none, 0, "", "Left-mouse click at (0, 531)"},
        {"Mouse-move to (5, 6)", none, 1, "7", "Mouse-move to (5, 7)"},
        {"Type:hi", none, 0, "one\ntwo", "Type:one``nl``two"},
        {"#old", none, 0, "new remark", "#new remark"},
        {"Wait 0.5", none, 0, "2", "Wait 2.0"},
        {"Wait 0.5", none, 0, "", "Wait 0"},
        {"Key Enter Tap", 0, none, "Tab", "Key Tab Tap"},
        {"Key Enter Tap", 1, none, "Press", "Key Enter Press"},
    };
    Lines lines;
    for (const auto& c : cases) lines.push_back(c.line);
    open(lines);
    // Each case has its own row i, so no edit affects another case.
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        if (c.combo != none) {
            std::vector<wxComboBox*> boxes;
            for (auto* box : widgets_of_type<wxComboBox>(i))
                if (box->GetName() != "command") boxes.push_back(box);
            pick(boxes.at(c.combo), c.value);
        } else {
            type(widgets_of_type<wxTextCtrl>(i).at(c.text), c.value);
        }
        EXPECT_EQ(editor->lines()[i], c.expected) << c.line << " <- " << c.value;
    }
}

TEST_F(EditorRows, CoordinateErrorsShowInRedAndKeepTheLastValidLine) {
    open({"Left-mouse click at (284, 531)"});
    auto boxes = widgets_of_type<wxTextCtrl>(0);
    const std::string range = "The X range is " + std::to_string(editor->x_range.low) + " to " +
                              std::to_string(editor->x_range.high) + " px.";
    struct Step {
        std::string typed;
        std::string line;
        std::string error;
    };
    // "-" is no integer and 9999 is outside the X range, so the line keeps its last valid form
    // until "300" is written and the error clears; the text is red exactly when an error shows.
    for (const Step& step : std::vector<Step>{{"-", "Left-mouse click at (284, 531)", "Invalid integer."},
                                              {"9999", "Left-mouse click at (284, 531)", range},
                                              {"300", "Left-mouse click at (300, 531)", ""}}) {
        type(boxes[0], step.typed);
        EXPECT_EQ(editor->lines()[0], step.line) << step.typed;
        EXPECT_EQ(error_text(0), step.error) << step.typed;
        EXPECT_EQ(boxes[0]->GetForegroundColour() == *wxRED, !step.error.empty()) << step.typed;
    }
    // The box takes no more characters than the longer end of the range has.
    const std::string longest(
        std::max(std::to_string(editor->x_range.low).size(), std::to_string(editor->x_range.high).size()),
        '1');
    // The box is filled with the longest allowed text, then one more key is typed as the user
    // would, and the length limit must refuse it.
    boxes[0]->ChangeValue("");
    boxes[0]->WriteText(longest);
    type_at_end_as_user(boxes[0], "1");
    EXPECT_EQ(boxes[0]->GetValue(), longest);
}

TEST_F(EditorRows, ACoordinateEditOnALineWithoutAPairWritesOne) {
    // Typing into X on a line without a pair writes (12, 0), and the line is still a mouse button
    // line.
    open({"Left-mouse click"});
    type(widgets_of_type<wxTextCtrl>(0)[0], "12");
    EXPECT_EQ(coords_of(editor->lines()[0]), (Coords{12, 0})) << editor->lines()[0];
    EXPECT_EQ(editor_kind_of(editor->lines()[0]), EditorKind::MouseButton) << editor->lines()[0];
}

TEST_F(EditorRows, LeavingACoordinateBoxKeepsTheWholeNumber) {
    open({"Left-mouse click at (284, 531)", "Wait 1"});
    auto* x = widgets_of_type<wxTextCtrl>(0)[0];
    for (const auto& [typed, shown] :
         std::vector<std::pair<std::string, std::string>>{{"", "0"}, {"12.7", "12"}}) {
        // ChangeValue sets the text without the editing path; only the synthetic kill-focus that
        // follows must settle it, writing "0" for an empty box and cutting 12.7 to 12.
        x->ChangeValue(wxString::FromUTF8(typed));
        wxFocusEvent leave(wxEVT_KILL_FOCUS, x->GetId());
        leave.SetEventObject(x);
        x->GetEventHandler()->ProcessEvent(leave);
        EXPECT_EQ(x->GetValue(), shown);
        EXPECT_EQ(editor->lines()[0], "Left-mouse click at (" + shown + ", 531)");
    }
}

TEST_F(EditorRows, WaitBoxValidatesAndShowsLongWaitsInWords) {
    open({"Wait 0.5"});
    auto* box = widgets_of_type<wxTextCtrl>(0)[0];
    struct Step {
        std::string typed;
        std::string line;
        std::string label;
        bool red;
    };
    // "90" also shows its length in words; 604801 is one second over a week, so the line keeps
    // "Wait 60.0"; "1.2.3" writes its valid start, 1.2; an empty box writes "Wait 0".
    for (const Step& step : std::vector<Step>{
             {"90", "Wait 90.0", "1 min, 30 secs", false},
             {"60", "Wait 60.0", "", false},
             {"604801", "Wait 60.0", "The max wait time is one week.", true},
             {"1.2.3", "Wait 1.2", "Invalid number.", true},
             {"", "Wait 0", "", false},
         }) {
        type(box, step.typed);
        EXPECT_EQ(editor->lines()[0], step.line) << step.typed;
        EXPECT_EQ(error_text(0), step.label) << step.typed;
        EXPECT_EQ(box->GetForegroundColour() == *wxRED, step.red) << step.typed;
        // While the text is invalid, further typing is refused.
        if (step.typed == "1.2.3") {
            type_at_end_as_user(box, "4");
            EXPECT_EQ(box->GetValue(), "1.2.3") << "no more typing until one is deleted";
        }
    }
    // Eight digits are taken now, since the last step emptied the box.
    type_at_end_as_user(box, "12345678");
    EXPECT_EQ(box->GetValue(), "12345678") << "the limit goes with the next edit";
}

TEST_F(EditorRows, HotkeyRepeatsAndEmptyBoxesDropOut) {
    // With four boxes the line shows Ctrl, Shift, Ctrl and an empty box; after an edit, the
    // repeated Ctrl and the empty boxes are left out of the line.
    open({"Hotkey Ctrl + Shift + Ctrl"}, 4);
    pick(widgets_of_type<wxComboBox>(0)[4], "");
    EXPECT_EQ(editor->lines()[0], "Hotkey Ctrl + Shift");
}

TEST_F(EditorRows, VariablesMenuCountsRepeatsAndInsertsIntoTheFocusedBox) {
    open({"Wait 1", "Type:Hello "});
    wxMenu* menu = editor->variables_menu;
    // The menu starts with its two built-in items.
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    // "Name" is added twice, so the second entry is recorded as a duplicate, while the loop
    // variable goes straight after the built-ins, behind its own separator.
    add_variable_menu_item(*editor, "Name", "   Insert variable Name.", VariablePlace::End);
    add_variable_menu_item(*editor, "Name", "   Insert variable Name.", VariablePlace::End);
    add_variable_menu_item(*editor, "loop.list.var", "   Insert loop list variable",
                           VariablePlace::AfterBuiltIns);
    // internet.conn, clipboard.value, separator, loop.list.var, separator, Name
    ASSERT_EQ(menu->GetMenuItemCount(), 6u);
    EXPECT_EQ(menu->FindItemByPosition(3)->GetItemLabelText(), "loop.list.var");
    EXPECT_TRUE(menu->FindItemByPosition(4)->IsSeparator());
    EXPECT_EQ(editor->duplicate_variables, Lines{"Name"});

    auto* box = widgets_of_type<wxTextCtrl>(1)[0];
    // Targeting the row 1 box enables the built-in items, but the loop variable stays disabled
    // because no list loop stands above that row.
    enable_variable_insertion(*editor, true, row(1), box);
    EXPECT_TRUE(editor->clipboard->IsEnabled());
    EXPECT_FALSE(editor->variables_menu_items["loop.list.var"]->IsEnabled()) << "no list loop above the box";
    box->SetInsertionPointEnd();
    // The variable is written at the box's insertion point, here the end, and goes into the line.
    editor->insert_variable(editor->clipboard);
    EXPECT_EQ(editor->lines()[1], "Type:Hello {{~clipboard.value~}}");
    // With the target switched off, inserting changes nothing.
    enable_variable_insertion(*editor, false, row(1), box);
    EXPECT_FALSE(editor->clipboard->IsEnabled());
    editor->insert_variable(editor->clipboard);
    EXPECT_EQ(editor->lines()[1], "Type:Hello {{~clipboard.value~}}") << "no box, nothing written";

    // Each removal by line text releases one count of a variable, so "Name" survives the first
    // removal and goes with the second.
    remove_variable_menu_item(*editor, "Assign {{~Name~}}=x");
    EXPECT_TRUE(editor->variables_menu_items.count("Name")) << "a repeat was released";
    remove_variable_menu_item(*editor, "Assign {{~Name~}}=x");
    remove_variable_menu_item(*editor, "{{~loop.list.var~}}");
    EXPECT_TRUE(editor->variables_menu_items.empty());
    EXPECT_EQ(menu->GetMenuItemCount(), 2u) << "separators are tidied away";
    // A variable that was never added leaves the menu as it is.
    remove_variable_menu_item(*editor, "{{~unknown~}}");
    EXPECT_EQ(menu->GetMenuItemCount(), 2u);
}

// Text boxes of one line show it in the middle of their height, and right-aligned comments show
// their last letter whole.
TEST_F(EditorRows, TextStandsInTheMiddleOfItsBoxAndWhole) {
    // Three one-line boxes: a typed text, a comment and an assignment value; the last text box of
    // each row is measured.
    open({"Type:Weekly report", "# Fill in the report header", "Assign {{~Name~}}=Tomas Brel"});
    editor->lay_out_rows();
    flush_events();
    for (size_t k : {0u, 1u, 2u}) {
        wxTextCtrl* box = widgets_of_type<wxTextCtrl>(k).back();
        const wxSize client = box->GetClientSize();
        // The top of the first character, compared with the room under one character height: the
        // two may differ by at most 3 pixels.
        const wxPoint first = box->PositionToCoords(0);
        const int above = first.y;
        const int below = client.y - first.y - box->GetCharHeight();
        EXPECT_LE(std::abs(above - below), 3)
            << k << ": " << above << " above the text, " << below << " below";
        // The end of the text must lie at least 6 pixels inside the right edge, so no letter is
        // cut off.
        const wxPoint end = box->PositionToCoords(box->GetLastPosition());
        EXPECT_LE(end.x, client.x - 6) << k << ": the text ends at " << end.x << " of " << client.x;
    }
}

}  // namespace
}  // namespace pemiko::testing
