/*
 * Drives the editor's advanced text editor as a modal dialog and checks how its text flows back
 * into the editor's rows. WorkAdvancedEdit hands the shown dialog to a test lambda, and the
 * lambda's return value ends the modal loop. The editor then rebuilds its rows only when the text
 * differs from its lines; it trims empty ends. Other tests cover the guide window: it opens once,
 * it sits beside the dialog, and it closes with the dialog on Cancel but stays after OK. The last
 * test checks that it lists the software info's entries in order.
 */
#include "gui/editor/advanced_edit.h"

#include <gtest/gtest.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <functional>

#include "core/software_info.h"
#include "editor_fixture.h"
#include "gui/editor/advanced_edit_guide.h"
#include "layout_checks.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

// The advanced editor, worked by `act`, which returns the button pressed.
class WorkAdvancedEdit : public wxExpectModalBase<AdvancedEdit, WorkAdvancedEdit> {
public:
    // The lambda is stored and run once per modal invocation; the test must keep what it captures
    // by reference alive until wxTEST_DIALOG returns.
    explicit WorkAdvancedEdit(std::function<int(AdvancedEdit&)> act) : act_(std::move(act)) {}

protected:
    // Whatever the lambda returns becomes the dialog's modal result, so returning wxID_OK or
    // wxID_CANCEL decides which path the editor takes.
    int OnInvoked(AdvancedEdit* dialog) const override { return act_(*dialog); }

private:
    std::function<int(AdvancedEdit&)> act_;
};

// Counts shown guide windows across all top-level windows. Ones being deleted are left out,
// because Close defers destruction until events are processed, so a closed guide can stay in the
// list for a while.
int guides_on_screen() {
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<AdvancedEditGuide*>(window) && window->IsShown() && !window->IsBeingDeleted())
            ++count;
    }
    return count;
}

class AdvancedEditTest : public EditorTest {
protected:
    // Marks the current panel of rows: a rebuild replaces it by one without the mark.
    void mark_rows() { editor->edit->SetName("rows before"); }
    bool rows_rebuilt() const { return editor->edit->GetName() != "rows before"; }

    // Opens the advanced editor, replaces its text (unless nothing is given) and presses OK.
    void edit_text(const std::optional<std::string>& text) {
        // With nullopt the box keeps the text it opened with, so OK returns text equal to the
        // lines and must not trigger a rebuild.
        wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                          EXPECT_EQ(dialog.GetTitle(), "Pemiko: Advanced Edit - Test");
                          if (text) dialog.text_box->SetValue(wxString::FromUTF8(*text));
                          return wxID_OK;
                      }));
        // The rebuild happens through queued events, so they are processed before the test
        // inspects the rows.
        flush_events();
    }
};

TEST_F(AdvancedEditTest, ShowsOneLinePerCommandAndTakesTheEditedText) {
    open({"Wait 1", "Key Enter Tap"});
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                      EXPECT_EQ(dialog.text_box->GetValue(), "Wait 1\nKey Enter Tap");
                      dialog.text_box->AppendText("\nType:hello");
                      return wxID_OK;
                  }));
    flush_events();
    EXPECT_EQ(editor->lines(), (Lines{"Wait 1", "Key Enter Tap", "Type:hello"}));
    // Three lines give three built rows, matching positions up to 3.
    EXPECT_EQ(editor->built_positions(), rows_up_to(3u));
}

TEST_F(AdvancedEditTest, UnchangedTextAndCancelLeaveTheRowsAlone) {
    open({"Wait 1", "Key Enter Tap"});
    mark_rows();
    edit_text(std::nullopt);
    EXPECT_FALSE(rows_rebuilt());

    // Cancel must discard the changed text, so neither the lines nor the row panel change.
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([](AdvancedEdit& dialog) {
                      dialog.text_box->SetValue("Wait 5");
                      return wxID_CANCEL;
                  }));
    flush_events();
    EXPECT_FALSE(rows_rebuilt());
    EXPECT_EQ(editor->lines(), (Lines{"Wait 1", "Key Enter Tap"}));
}

TEST_F(AdvancedEditTest, ATrailingLineBreakOrAnEmptiedBoxRebuildsAndTheEditorTrimsEmptyEnds) {
    open({"Wait 1", "Key Enter Tap"});
    mark_rows();
    // The text's last line is empty, which differs from the lines: the rows are rebuilt, and the
    // editor drops the empty end as it does for any workflow it shows.
    edit_text("Wait 1\nKey Enter Tap\n");
    EXPECT_TRUE(rows_rebuilt());
    EXPECT_EQ(editor->lines(), (Lines{"Wait 1", "Key Enter Tap"}));

    // An emptied box gives zero lines and zero built rows, not a single empty row.
    edit_text("");
    EXPECT_TRUE(editor->lines().empty());
    EXPECT_TRUE(editor->built_positions().empty());
}

// The second Guide call must reuse the window the first call opened. Closing the dialog with its
// close box must also close the guide, and the text typed just before is dropped as on Cancel.
TEST_F(AdvancedEditTest, GuideOpensOnceAndTheCloseBoxClosesItWithTheEditor) {
    open({"Wait 1"});
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                      dialog.advanced_edit_guide();
                      AdvancedEditGuide* first = open_edit_guide(editor);
                      EXPECT_NE(first, nullptr);
                      dialog.advanced_edit_guide();
                      EXPECT_EQ(open_edit_guide(editor), first) << "brought to the front, not opened again";
                      EXPECT_EQ(guides_on_screen(), 1);
                      dialog.text_box->SetValue("Wait 7");
                      dialog.Close();
                      EXPECT_EQ(open_edit_guide(editor), nullptr);
                      // The return code set by Close is handed back as the modal result, so the
                      // editor sees the same outcome a real close box gives.
                      return dialog.GetReturnCode();
                  }));
    flush_events();
    EXPECT_EQ(guides_on_screen(), 0);
    EXPECT_EQ(editor->lines(), (Lines{"Wait 1"})) << "the close box counts as Cancel";
}

// Here OK leaves the guide open after the dialog ends. Once that guide is closed and events are
// processed, the editor no longer finds it, and the next Guide call opens a new one.
TEST_F(AdvancedEditTest, AGuideOpenAtOkStaysOnScreenUntilClosed) {
    open({"Wait 1"});
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                      dialog.advanced_edit_guide();
                      return wxID_OK;
                  }));
    flush_events();
    AdvancedEditGuide* guide = open_edit_guide(editor);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guides_on_screen(), 1);
    guide->Close();
    flush_events();
    EXPECT_EQ(open_edit_guide(editor), nullptr);
    // The next Guide opens a fresh one.
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                      dialog.advanced_edit_guide();
                      EXPECT_EQ(guides_on_screen(), 1);
                      dialog.Close();
                      return dialog.GetReturnCode();
                  }));
    flush_events();
    EXPECT_EQ(guides_on_screen(), 0);
}

// The dialog is shown and waited on until framed, so both screen rectangles are real before they
// are compared. The guide must not overlap the dialog and must lie on screen.
TEST_F(AdvancedEditTest, TheGuideOpensBesideTheEditorAndLeavesItsButtonsFree) {
    open({"Wait 1"});
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                      dialog.Show();
                      pemiko::test::wait_until_framed(&dialog);
                      dialog.advanced_edit_guide();
                      if (open_edit_guide(editor)) pemiko::test::wait_until_framed(open_edit_guide(editor));
                      AdvancedEditGuide* guide = open_edit_guide(editor);
                      EXPECT_NE(guide, nullptr);
                      if (guide) {
                          EXPECT_FALSE(guide->GetScreenRect().Intersects(dialog.GetScreenRect()))
                              << guide->GetScreenRect() << " over " << dialog.GetScreenRect();
                          EXPECT_TRUE(pemiko::test::on_screen(guide)) << guide->GetScreenRect();
                      }
                      dialog.Close();
                      return dialog.GetReturnCode();
                  }));
    flush_events();
}

// Only static texts inside static boxes are gathered, in child order. The expected list is the
// description, then for each entry its syntax padded with two spaces before and five after, then
// each example with three spaces before.
TEST_F(AdvancedEditTest, TheGuideListsTheTenEntriesInOrder) {
    open({"Wait 1"});
    wxTEST_DIALOG(open_advanced_edit_frame(*editor), WorkAdvancedEdit([&](AdvancedEdit& dialog) {
                      dialog.advanced_edit_guide();
                      AdvancedEditGuide* guide = open_edit_guide(editor);
                      EXPECT_NE(guide, nullptr);
                      // The lambda's return type is int, so the enum value is cast to match the
                      // other return.
                      if (!guide) return int(wxID_CANCEL);
                      // The texts inside the framed box, in the order they are shown.
                      std::vector<std::string> shown;
                      for (wxWindow* child : guide->GetChildren()) {
                          if (!dynamic_cast<wxStaticBox*>(child)) continue;
                          for (wxWindow* inner : child->GetChildren()) {
                              if (auto* text = dynamic_cast<wxStaticText*>(inner)) {
                                  shown.push_back(text->GetLabel().ToStdString(wxConvUTF8));
                              }
                          }
                      }
                      const SoftwareInfo& info = editor->software_info;
                      std::vector<std::string> expected = {info.advanced_edit_guide_command_description};
                      for (const GuideEntry& entry : info.advanced_edit_guide_commands) {
                          expected.push_back("  " + entry.syntax + "     ");
                          for (const auto& example : entry.examples) expected.push_back("   " + example);
                      }
                      EXPECT_EQ(info.advanced_edit_guide_commands.size(), 10u);
                      EXPECT_EQ(shown, expected);
                      // The fifth entry, index 4, is the one expected to carry two examples.
                      EXPECT_EQ(info.advanced_edit_guide_commands[4].examples.size(), 2u);
                      dialog.Close();
                      return dialog.GetReturnCode();
                  }));
    flush_events();
}

}  // namespace
}  // namespace pemiko::testing
