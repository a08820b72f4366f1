/*
 * Tests the program's widget helpers against real wx windows: the placeholder text box, the
 * per-flag character rules and the validator built on them, the lookup of a named widget in an
 * edit row, the status text and tooltip hookup, font changes and the Tab handling of text boxes.
 * Fixture tests build their widgets as children of a frame that SetUp shows and TearDown destroys,
 * each followed by settle() so pending events are handled before anything is checked. Focus and
 * key events are mostly sent straight to a widget's event handler, so those tests do not depend on
 * which window has the keyboard. Only the Tab test needs the real desktop focus and waits for it.
 */
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "control_dialog_fixture.h"
#include "gui/char_validator.h"
#include "gui/placeholder_text_ctrl.h"
#include "gui/widget_helpers.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified
#include "layout_checks.h"

namespace pemiko::test {
namespace {

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "widgets");
        // A frame that asks for no room of its own is now and then shrunk to 2x1 by the time it
        // is mapped on a busy machine, and drawing into it then upsets pixman.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->SetMinSize(400, 300);
        // SetSizerAndFit uses the sizer's minimum to size the frame, so it starts at least 400 by
        // 300 client pixels.
        frame->SetSizerAndFit(sizer);
        frame->Show();
        // Pending events from showing the frame are handled before a test adds its widgets.
        settle();
    }
    void TearDown() override {
        // Destroy defers the deletion of a top-level window until pending events are handled,
        // which the settle after it lets happen before the next test starts.
        frame->Destroy();
        settle();
    }
    wxFrame* frame = nullptr;
};

// Only the widget's own focus handlers run: the event goes straight to its handler, and the
// desktop's keyboard focus does not move.
void focus(wxWindow* window, wxEventType type) {
    wxFocusEvent event(type, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// While the box holds nothing of the user's it shows the placeholder "0.5" in grey. Focusing
// clears it and turns the text black. Leaving it blank, or with only whitespace, brings the
// placeholder back.
TEST_F(WidgetsTest, PlaceholderIsTheTextWhileNothingOfTheUsersIsThere) {
    auto* box = new PlaceholderTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, "box", "0.5");
    EXPECT_EQ(box->GetValue(), "0.5") << "untouched";
    EXPECT_EQ(box->GetForegroundColour(), wxColour(120, 120, 120));

    focus(box, wxEVT_SET_FOCUS);
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_EQ(box->GetForegroundColour(), *wxBLACK);

    // Each round ends by focusing the box again, so the next ChangeValue starts from a cleared
    // box, as a user's typing would.
    for (const char* typed : {"", "   ", "\t "}) {
        box->ChangeValue(typed);
        focus(box, wxEVT_KILL_FOCUS);
        EXPECT_EQ(box->GetValue(), "0.5") << "after leaving it with '" << typed << "'";
        EXPECT_EQ(box->GetForegroundColour(), wxColour(120, 120, 120));
        focus(box, wxEVT_SET_FOCUS);
    }

    box->ChangeValue("2.5");
    focus(box, wxEVT_KILL_FOCUS);
    EXPECT_EQ(box->GetValue(), "2.5");
    EXPECT_FALSE(box->is_empty_or_placeholder());
    box->ChangeValue("0.5");  // typed text equal to the placeholder counts as the placeholder
    EXPECT_TRUE(box->is_empty_or_placeholder());
    // Because typed "0.5" counts as the placeholder, focusing clears it like the placeholder
    // itself.
    focus(box, wxEVT_SET_FOCUS);
    EXPECT_EQ(box->GetValue(), "");
}

// Checks char_passes, the rule the validator applies to each key, one flag at a time. file_name
// refuses the separators and other characters Windows does not allow in file names, and
// variable_name refuses the dot as well.
TEST(CharValidatorRules, WhichKeysEachFlagLetsThrough) {
    struct Case {
        const char* flag;
        std::string passes;
        std::string refused;
    };
    const std::string file_name_refused = "<>:\"\\/?*|";
    for (const Case& c : {
             // Tab passes no_alpha, file_name and variable_name but is refused by only_digit,
             // only_integer and coordinate.
             Case{"no_alpha", "0-.,!\t\r ", "aZqQ"},
             Case{"only_digit", "0123456789.", "a-, \t\r+"},
             Case{"only_integer", "0123456789", ".-a \t"},
             Case{"coordinate", "0123456789-", ".a +\t"},
             Case{"file_name", "aZ09 .-_()'!\t", file_name_refused},
             Case{"variable_name", "aZ09 -_\t", file_name_refused + "."},
         }) {
        for (char ch : c.passes)
            EXPECT_TRUE(char_passes(c.flag, ch)) << c.flag << " refuses code " << int(ch);
        for (char ch : c.refused)
            EXPECT_FALSE(char_passes(c.flag, ch)) << c.flag << " passes code " << int(ch);
        // Backspace, Delete and the navigation keys (codes from 256) always work.
        for (int code : std::initializer_list<int>{8, 127, WXK_LEFT, WXK_RIGHT, WXK_HOME, WXK_END})
            EXPECT_TRUE(char_passes(c.flag, code)) << c.flag << " refuses key " << code;
    }
}

// Drives the validator through character events: a key the flag allows is skipped on to the box,
// and one it refuses is consumed.
TEST_F(WidgetsTest, ValidatorDropsRefusedCharactersBeforeTheyReachTheBox) {
    auto* box = new wxTextCtrl(frame, wxID_ANY);
    box->SetValidator(CharValidator("coordinate", frame));
    // Skip(false) before processing makes a false result mean the validator took the key and did
    // not pass it on.
    auto type = [box](int code) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.m_uniChar = code;
        event.SetEventObject(box);
        event.Skip(false);
        box->GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();  // passed on to the box
    };
    EXPECT_TRUE(type('7'));
    EXPECT_TRUE(type('-'));
    EXPECT_FALSE(type('a'));
    EXPECT_FALSE(type('.'));
    EXPECT_TRUE(type(WXK_BACK));
    // SetValidator keeps a clone, so this checks that the copy kept both the flag and the parent.
    auto* copy = dynamic_cast<CharValidator*>(box->GetValidator());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->flag, "coordinate");
    EXPECT_EQ(copy->parent, frame);
}

// The text has letters and spaces that several of these flags refuse when typed, yet Validate
// still returns true for each of them.
TEST_F(WidgetsTest, ValidatorsOtherThanFileNameAlwaysValidate) {
    auto* box = new wxTextCtrl(frame, wxID_ANY, "anything at all");
    for (const char* flag : {"no_alpha", "only_digit", "only_integer", "coordinate", "variable_name"}) {
        CharValidator validator(flag, frame);
        validator.SetWindow(box);
        EXPECT_TRUE(validator.Validate(frame)) << flag;
    }
}

// Windows are matched by name among the sizer's items. One match gives the widget, none gives a
// false result carrying an error text, and two or more throw std::logic_error. The spacer shows
// that non-window items are passed over.
TEST_F(WidgetsTest, MatchingWidgetInEditRow) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(frame, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize, 0, "indent_text"));
    auto* command = new wxButton(frame, wxID_ANY, "c", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "command");
    row->Add(command);
    row->AddSpacer(3);
    row->Add(new wxStaticText(frame, wxID_ANY, "e1", wxDefaultPosition, wxDefaultSize, 0, "error_display"));
    row->Add(new wxStaticText(frame, wxID_ANY, "e2", wxDefaultPosition, wxDefaultSize, 0, "error_display"));
    // The frame owns the sizer, so the row and its windows go with the frame in TearDown.
    frame->SetSizer(row);

    EXPECT_EQ(matching_widget_in_edit_row(row, "command").widget, command);
    const MatchingWidget missing = matching_widget_in_edit_row(row, "loop_behavior");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "No matching widgets with name 'loop_behavior'");
    try {
        matching_widget_in_edit_row(row, "error_display");
        FAIL() << "two widgets of one name must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Multiple matching widgets with name 'error_display'");
    }
}

// The status text is shown, indented by three spaces, while the pointer is over the widget, and is
// cleared on leave. The handler bound earlier still runs, so the helper's handler must pass the
// enter event on.
TEST_F(WidgetsTest, StatusTextWhileThePointerIsOverTheWidgetAndTooltip) {
    frame->CreateStatusBar(1);
    auto* button = new wxButton(frame, wxID_ANY, "b");
    bool other_handler_ran = false;
    button->Bind(wxEVT_ENTER_WINDOW, [&](wxMouseEvent& e) {
        other_handler_ran = true;
        e.Skip();
    });
    config_status_and_tooltip(frame, button, "Pointer x position", "tip");
    EXPECT_EQ(button->GetToolTipText(), "tip");
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "   Pointer x position");
    EXPECT_TRUE(other_handler_ran);
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(leave);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "");
}

// Size, family, style and weight are replaced. The colour changes only when one is passed.
TEST_F(WidgetsTest, ChangeFontKeepsTheColourUnlessOneIsGiven) {
    auto* label = non_flickering_static_text(frame, "label");
    label->SetForegroundColour(wxColour(1, 2, 3));
    change_font(label, 13, wxFONTFAMILY_MODERN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    EXPECT_EQ(label->GetFont().GetPointSize(), 13);
    EXPECT_EQ(label->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(label->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(label->GetForegroundColour(), wxColour(1, 2, 3));
    // With no arguments the font goes to 9 pt.
    change_font(label);
    EXPECT_EQ(label->GetFont().GetPointSize(), 9);
    change_font(label, 10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(35, 75, 160));
    EXPECT_EQ(label->GetForegroundColour(), wxColour(35, 75, 160));
}

TEST_F(WidgetsTest, ATextInAnotherFontAsksForTheRoomThatFontTakes) {
    // Windows are sized to their content before they are shown: a title measured in the old font
    // was cut to its first word.
    for (const int size : {18, 22, 8}) {
        // Sizers use GetEffectiveMinSize to lay out the text before the window is shown, so it
        // must cover the extent measured in the new font. Each title is destroyed after its round,
        // so every size starts from a new text.
        auto* title = new wxStaticText(frame, wxID_ANY, "Pemiko Automation");
        change_font(title, size);
        const wxSize needed = title->GetTextExtent("Pemiko Automation");
        EXPECT_GE(title->GetEffectiveMinSize().x, needed.x) << size << " pt";
        EXPECT_GE(title->GetEffectiveMinSize().y, needed.y) << size << " pt";
        title->Destroy();
    }
}

// textctrl_tab_trigger_nav is the key-down handler for text boxes. It moves the focus one child
// forward whether or not Shift is held.
TEST_F(WidgetsTest, TabAndShiftTabBothMoveTheFocusForward) {
    // In a panel, as the program's boxes are: it moves the focus between its children. A third box
    // shows a focus that moved twice.
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* first = new PlaceholderTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                          wxDefaultValidator, "first");
    auto* second = new wxTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "second");
    auto* third = new wxTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "third");
    sizer->Add(first);
    sizer->Add(second);
    sizer->Add(third);
    panel->SetSizer(sizer);
    frame->Layout();
    frame->Raise();
    // SetFocus only moves the desktop focus inside the active window, so the frame must be framed
    // and then activated first.
    wait_until_framed(frame);
    // The keyboard focus moves inside the window that has the keyboard.
    const wxRect area = frame->GetScreenRect();
    // Brings the top-level window under the frame's centre to the foreground, as a click there
    // would.
    pemiko::testing::ControlDialogTest::give_keyboard_focus_at(area.x + area.width / 2,
                                                               area.y + area.height / 2);
    // Waits up to about two seconds (100 rounds of 20 ms) for the frame to become active.
    for (int i = 0; i < 100 && !frame->IsActive(); ++i) {
        settle();
        wxMilliSleep(20);
    }
    auto focused_name = [] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus ? focus->GetName().ToStdString() : std::string("(none)");
    };
    // Both rounds start from first and expect second: one step forward in either case.
    for (bool shift : {false, true}) {
        first->SetFocus();
        // Waits up to one second for the focus to arrive.
        for (int i = 0; i < 50 && focused_name() != "first"; ++i) {
            settle();
            wxMilliSleep(20);
        }
        ASSERT_EQ(focused_name(), "first");
        wxKeyEvent tab(wxEVT_KEY_DOWN);
        tab.m_keyCode = WXK_TAB;
        tab.SetShiftDown(shift);
        tab.SetEventObject(first);
        textctrl_tab_trigger_nav(tab);
        // Because the handler skips the key, other handlers on the box still receive Tab.
        EXPECT_TRUE(tab.GetSkipped()) << "the key goes on to its other handlers";
        settle();
        EXPECT_EQ(focused_name(), "second") << (shift ? "Shift+Tab" : "Tab");
    }
}

}  // namespace
}  // namespace pemiko::test
