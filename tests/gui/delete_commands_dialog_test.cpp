/*
 * Drives the delete commands dialog through wxTEST_DIALOG, with TickCommands in the user's place:
 * it ticks list items, may run extra checks on the dialog and then answers. After each answer, the
 * tests compare the editor's lines, its built rows and its block depths with the expected ones.
 * The cases show that an opening line takes its matching closing line with it while the inner
 * lines stay, and that a closing line ticked alone deletes nothing.
 */
#include "gui/editor/delete_commands_dialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/testing.h>

#include <functional>

#include "core/editor_blocks.h"
#include "editor_fixture.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

// The delete dialog with the items at `checked` ticked one by one, answered with `answer`.
class TickCommands : public wxExpectModalBase<DeleteCommandsDialog, TickCommands> {
public:
    // `checked` holds the list indices to tick; `also` runs after the ticks and before the answer.
    TickCommands(std::vector<unsigned> checked, int answer = wxID_OK,
                 std::function<void(DeleteCommandsDialog&)> also = {})
        : checked_(std::move(checked)), answer_(answer), also_(std::move(also)) {}

protected:
    int OnInvoked(DeleteCommandsDialog* dialog) const override {
        // The title ends in "Test" because the fixture opens each workflow under that name.
        EXPECT_EQ(dialog->GetTitle(), "Delete Commands - Test");
        for (unsigned item : checked_) dialog->commands->Check(item);
        if (also_) also_(*dialog);
        return answer_;
    }

private:
    std::vector<unsigned> checked_;
    int answer_;
    std::function<void(DeleteCommandsDialog&)> also_;
};

// SetValue sends no event, so the checkbox event is built and sent by hand and the dialog's
// handler runs as it would after a click.
void set_select_all(DeleteCommandsDialog& dialog, bool checked) {
    dialog.select_all->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, dialog.select_all->GetId());
    event.SetEventObject(dialog.select_all);
    event.SetInt(checked);
    dialog.select_all->ProcessWindowEvent(event);
}

using DeleteCommandsTest = EditorTest;

TEST_F(DeleteCommandsTest, CheckedLinesGoWithTheirBlocksClosingLinesAlone) {
    const Lines workflow = {"Wait 1", "Loop forever {", "Wait 2", "If {{~a~}} equals ~b~ {", "Wait 3", "}",
                            "}",      "Key Enter Tap"};
    struct Case {
        std::vector<unsigned> checked;
        Lines left;
    };
    // E.g. ticking 1 removes "Loop forever {" and its "}" at 6, and ticking 6 as well changes
    // nothing; {0, 3, 7} removes "Wait 1", the If line with its "}" at 5, and the last line.
    const std::vector<Case> cases = {
        {{5}, workflow},  // a closing line alone: nothing
        {{1}, {"Wait 1", "Wait 2", "If {{~a~}} equals ~b~ {", "Wait 3", "}", "Key Enter Tap"}},
        {{1, 6}, {"Wait 1", "Wait 2", "If {{~a~}} equals ~b~ {", "Wait 3", "}", "Key Enter Tap"}},
        {{0, 3, 7}, {"Loop forever {", "Wait 2", "Wait 3", "}"}},
        {{1, 3, 4}, {"Wait 1", "Wait 2", "Key Enter Tap"}},
    };
    for (const Case& c : cases) {
        open(workflow);
        wxTEST_DIALOG(open_delete_command_dialog(*editor), TickCommands(c.checked));
        // The editor rebuilds its rows before the checks read them.
        flush_events();
        EXPECT_EQ(editor->lines(), c.left) << "checked " << ::testing::PrintToString(c.checked);
        // The rows are rebuilt at positions 0 to n-1, and the depths match those recomputed from
        // the lines that are left.
        EXPECT_EQ(editor->built_positions(), rows_up_to(c.left.size()));
        EXPECT_EQ(editor->document.depths(), block_depths(editor->lines()));
        // Each case closes the editor, so the next one opens the full workflow again.
        close_editor();
    }
}

TEST_F(DeleteCommandsTest, SelectAllSetsEveryItemAndCancelChangesNothing) {
    open({"Wait 1", "Loop forever {", "Wait 2", "}"});
    wxTEST_DIALOG(open_delete_command_dialog(*editor),
                  TickCommands({0, 2, 3}, wxID_OK, [](DeleteCommandsDialog& dialog) {
                      // Ticks made with Check show up in get_selections.
                      EXPECT_EQ(dialog.get_selections(), (std::vector<std::size_t>{0, 2, 3}));
                      set_select_all(dialog, true);
                      set_select_all(dialog, false);
                      EXPECT_TRUE(dialog.get_selections().empty()) << "cleared one by one ticks too";
                  }));
    flush_events();
    // With every tick cleared, OK deletes nothing.
    EXPECT_EQ(editor->lines().size(), 4u);

    // Cancel deletes nothing, even with item 0 ticked.
    wxTEST_DIALOG(open_delete_command_dialog(*editor), TickCommands({0}, wxID_CANCEL));
    EXPECT_EQ(editor->lines().size(), 4u);

    wxTEST_DIALOG(
        open_delete_command_dialog(*editor),
        TickCommands({}, wxID_OK, [](DeleteCommandsDialog& dialog) { set_select_all(dialog, true); }));
    flush_events();
    EXPECT_TRUE(editor->lines().empty());
    EXPECT_TRUE(editor->built_positions().empty());

    // An empty workflow shows an empty list; OK does nothing.
    wxTEST_DIALOG(open_delete_command_dialog(*editor),
                  TickCommands({}, wxID_OK, [](DeleteCommandsDialog& dialog) {
                      EXPECT_EQ(dialog.commands->GetCount(), 0u);
                      set_select_all(dialog, true);
                  }));
    EXPECT_TRUE(editor->lines().empty());
}

}  // namespace
}  // namespace pemiko::testing
