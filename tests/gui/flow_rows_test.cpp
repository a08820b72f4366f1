/*
 * Tests of the editor's assignment, conditional and loop rows, each run in a real editor opened by
 * EditorTest over the given workflow lines. Every test reads a row's widgets by position, changes
 * them as a user would with type_into, pick, SetValue or a sent event, and then checks the
 * rewritten text in editor->lines() and the Variables menu. In every expectation here the menu
 * opens with "internet.conn" and "clipboard.value". Names registered by rows follow after a "---"
 * separator, which goes once no registered name is left.
 */
#include <gtest/gtest.h>
#include <wx/button.h>

#include "flow_editor_fixture.h"
#include "gui/editor/row_moves.h"

namespace pemiko::grid_test {
namespace {

using Labels = std::vector<std::string>;

// Adds nothing to EditorTest and only gives these tests their own suite name.
class FlowRowsTest : public EditorTest {};

TEST_F(FlowRowsTest, AssignmentRowShowsNameAndValueAndRegistersTheName) {
    // Row 0 yields two text boxes: the name, shown bold, and the value.
    open({"Assign {{~Name~}}=Tomas Brel", "Assign {{~Sum~}}=a=b+c"});
    const auto boxes = widgets_of<wxTextCtrl>(0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetValue(), "Name");
    EXPECT_EQ(boxes[0]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(boxes[1]->GetValue(), "Tomas Brel");
    EXPECT_EQ(widgets_of<wxTextCtrl>(1)[1]->GetValue(), "a=b+c");  // only the first "=" separates
    // Registered names follow the separator in row order.
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "Name", "Sum"}));
    // No box has focus yet; the conditional test below focuses a name box before it finds an item
    // enabled.
    EXPECT_FALSE(editor->variables_menu_items.at("Name")->IsEnabled());
    EXPECT_EQ(editor->variables_menu_items.at("Name")->GetHelp(), "   Insert variable Name.");
}

// Both rows register "Name" but the menu holds one item for it.
TEST_F(FlowRowsTest, DuplicateAssignmentsShareOneItemUntilBothRowsGo) {
    open({"Assign {{~Name~}}=a", "Assign {{~Name~}}=b", "Wait 1"});
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "Name"}));
    // Deleting row 0 twice removes both assignments, since the second moves up to position 0. Only
    // the second delete drops the item and its separator.
    delete_command(*editor, 0L);
    run_pending_events();
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "Name"}));
    delete_command(*editor, 0L);
    run_pending_events();
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value"}));
}

TEST_F(FlowRowsTest, RenamingPassesTheItemThroughEveryPrefix) {
    open({"Assign {{~Name~}}=Tomas Brel", "Assign {{~Other~}}=x"});
    wxTextCtrl* name = widgets_of<wxTextCtrl>(0)[0];
    // One appended character is one text change, so the line and the menu item follow the name at
    // once: "Name" becomes "Names".
    type_into(name, "s");
    EXPECT_EQ(editor->lines()[0], "Assign {{~Names~}}=Tomas Brel");
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "Names", "Other"}));
    EXPECT_EQ(editor->variables_menu_items.at("Names")->GetHelp(), "   Insert variable Names.");

    // Renaming onto a taken name releases the old item and counts a duplicate; renaming away again
    // makes a fresh item.
    name->SetValue("Other");
    // "Other" now also names row 1, so the menu shows a single "Other" item.
    run_pending_events();
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "Other"}));
    // Typing "2" makes "Other2", which is distinct again; the duplicate list is empty once more.
    type_into(name, "2");
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "Other", "Other2"}));
    EXPECT_TRUE(editor->duplicate_variables.empty());

    name->SetValue("");  // an empty box changes nothing
    run_pending_events();
    // The line keeps the last non-empty name.
    EXPECT_EQ(editor->lines()[0], "Assign {{~Other2~}}=Tomas Brel");
}

TEST_F(FlowRowsTest, ConditionalRowReadsAndRewritesItsParts) {
    // The If rows sit at positions 0, 2 and 4, and each takes the form "If {{~name~}} op ~value~
    // {".
    open({"If {{~diameter~}} < ~10~ {", "}", "If {{~a~}} >= ~{{~limit~}}~ {", "}",
          "If {{~Var~}} equals ~value~ {", "}"});
    auto boxes = widgets_of<wxTextCtrl>(0);
    EXPECT_EQ(boxes[0]->GetValue(), "diameter");
    // The comparison is the row's second combo box.
    EXPECT_EQ(widgets_of<wxComboBox>(0)[1]->GetValue(), "<");
    EXPECT_EQ(boxes.back()->GetValue(), "10");
    EXPECT_EQ(widgets_of<wxComboBox>(2)[1]->GetValue(), ">=");

    // A reference inside the comparison is shown and kept as written.
    EXPECT_EQ(widgets_of<wxTextCtrl>(2).back()->GetValue(), "{{~limit~}}");
    type_into(widgets_of<wxTextCtrl>(2)[0], "b");
    EXPECT_EQ(editor->lines()[2], "If {{~ab~}} >= ~{{~limit~}}~ {");

    // The operator is written as the list shows it, so "equals" becomes "Contains".
    pick(widgets_of<wxComboBox>(4)[1], "Contains");
    EXPECT_EQ(editor->lines()[4], "If {{~Var~}} Contains ~value~ {");
    widgets_of<wxTextCtrl>(4).back()->SetValue("two\nlines");
    run_pending_events();
    // A line break in the value is written into the line as "``nl``".
    EXPECT_EQ(editor->lines()[4], "If {{~Var~}} Contains ~two``nl``lines~ {");
    EXPECT_EQ(variables_menu(),
              (Labels{"internet.conn", "clipboard.value"}));  // conditionals register nothing
}

TEST_F(FlowRowsTest, AChosenVariableFillsTheConditionalNameBoxWhateverItsLength) {
    // The table's header row names the columns Name and Country, so the loop registers
    // loop.table.Name and loop.table.Country.
    open(
        {"Loop for each row in table [Name`'`Country`'''`Lena`'`UK] {", "If {{~A~}} Equals ~A~ {", "}", "}"});
    auto* name_box = widgets_of<wxTextCtrl>(1)[0];
    // Focusing the name box makes it the menu's target, and the Country item is then enabled.
    wxFocusEvent focus(wxEVT_SET_FOCUS, name_box->GetId());
    focus.SetEventObject(name_box);
    name_box->GetEventHandler()->ProcessEvent(focus);
    wxMenuItem* country = editor->variables_menu_items.at("loop.table.Country");
    ASSERT_TRUE(country->IsEnabled());
    // A menu event carrying the item's id, sent to the editor, acts as choosing that item.
    wxCommandEvent chosen(wxEVT_MENU, country->GetId());
    editor->GetEventHandler()->ProcessEvent(chosen);
    run_pending_events();
    EXPECT_EQ(name_box->GetValue(), "loop.table.Country");
    EXPECT_EQ(editor->lines()[1], "If {{~loop.table.Country~}} Equals ~A~ {");

    // Emptying the box to type another name leaves the line as it was.
    name_box->Clear();
    // As with the empty SetValue above, an empty box leaves the last name in the line.
    run_pending_events();
    EXPECT_EQ(editor->lines()[1], "If {{~loop.table.Country~}} Equals ~A~ {");
}

TEST_F(FlowRowsTest, LoopBehavioursShowTheirDetails) {
    // Rows 0, 2, 4, 6 and 8 hold a counted loop, a five-element list, an empty list, a two-row
    // table and an unrecognised behaviour.
    open({"Loop multiple times 5 {", "}", "Loop for each element in list [1`'`2`'`3`'`4`'`5] {", "}",
          "Loop for each element in list [] {", "}",
          "Loop for each row in table [Name`'`ID`'`Country`'''`Tomas Brel`'`1111`'`UK`'''`Lena "
          "Voss`'`2222`'`US] {",
          "}", "Loop sideways {", "}"});
    EXPECT_EQ(widgets_of<wxTextCtrl>(0)[0]->GetValue(), "5");
    EXPECT_EQ(widget<wxStaticText>(2, "loop_list_length")->GetLabel(), "5 iterations");
    // An empty list is labelled "1 iterations".
    EXPECT_EQ(widget<wxStaticText>(4, "loop_list_length")->GetLabel(), "1 iterations");
    // The header row is not counted: two data rows give "2 iterations".
    EXPECT_EQ(widget<wxStaticText>(6, "loop_table_length")->GetLabel(), "2 iterations");
    EXPECT_EQ(widget<wxComboBox>(8, "loop_behavior"), nullptr);  // no behaviour: unrecognised
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "loop.list.var",
                                        "loop.table.Name", "loop.table.ID", "loop.table.Country"}));
    // Both list loops register loop.list.var; the second registration lands in
    // duplicate_variables.
    EXPECT_EQ(editor->duplicate_variables, (std::vector<std::string>{"loop.list.var"}));

    pick(widget<wxComboBox>(0, "loop_behavior"), "Multiple times");
    // Picking the current behaviour again resets the count to 1.
    EXPECT_EQ(editor->lines()[0], "Loop multiple times 1 {");
    EXPECT_EQ(widgets_of<wxTextCtrl>(0)[0]->GetValue(), "1");
    type_into(widgets_of<wxTextCtrl>(0)[0], "2");
    // The typed "2" appends to "1", giving 12.
    EXPECT_EQ(editor->lines()[0], "Loop multiple times 12 {");
}

TEST_F(FlowRowsTest, ChangingBehaviourReleasesLoopVariables) {
    open({"Loop for each element in list [a] {", "}", "Assign {{~x.y~}}=1"});
    EXPECT_EQ(variables_menu(),
              (Labels{"internet.conn", "clipboard.value", "---", "loop.list.var", "---", "x.y"}));
    // Switching to Forever releases loop.list.var and its separator but keeps x.y.
    pick(widget<wxComboBox>(0, "loop_behavior"), "Forever");
    EXPECT_EQ(editor->lines()[0], "Loop forever {");
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "x.y"}));
    // The rebuilt row still holds its delete_x widget.
    EXPECT_NE(matching_widget_in_edit_row(row(0), "delete_x").widget, nullptr);

    pick(widget<wxComboBox>(0, "loop_behavior"), "For each row in table");
    // A table loop begun without data gets a table that counts 2 iterations and registers the
    // columns Name, ID and Country.
    EXPECT_EQ(widget<wxStaticText>(0, "loop_table_length")->GetLabel(), "2 iterations");
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "x.y", "loop.table.Name",
                                        "loop.table.ID", "loop.table.Country"}));
    pick(widget<wxComboBox>(0, "loop_behavior"), "Forever");
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "x.y"}));
}

TEST_F(FlowRowsTest, ListLoopChangingToForeverRemovesItsSeparator) {
    open({"Loop for each element in list [a] {", "}"});
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value", "---", "loop.list.var"}));
    pick(widget<wxComboBox>(0, "loop_behavior"), "Forever");
    // With no other name registered, the separator goes along with the loop's variable.
    EXPECT_EQ(variables_menu(), (Labels{"internet.conn", "clipboard.value"}));
}

}  // namespace
}  // namespace pemiko::grid_test
