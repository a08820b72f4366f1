/*
 * Checks the about dialog and the licence dialog it opens, each built on the selection frame that
 * the ShellTest fixture makes, against that frame's software info. The tests compare static
 * labels, the link, the button labels and their order, and the licence text. They cover both a
 * written license.txt and a data folder without one, which gets a notice. Modal openings go
 * through wxTEST_DIALOG, which answers each dialog with a fixed button so the test never blocks.
 */
#include "gui/about_dialog.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/software_info.h"
#include "gui_test_support.h"

namespace pemiko::test {
namespace {

using AboutDialogTest = ShellTest;

// Visits only direct children, in child order, so a label nested inside a panel or box is not
// collected; labels come back as UTF-8.
std::vector<std::string> static_texts_of(wxWindow* window) {
    std::vector<std::string> texts;
    for (wxWindow* child : window->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabel().ToStdString(wxConvUTF8));
    return texts;
}

TEST_F(AboutDialogTest, ShowsNameVersionDescriptionSiteAndNotice) {
    SelectionFrame* selection = make_selection();
    AboutDialog about(selection, "About Pemiko", selection->software_info);
    EXPECT_EQ(about.GetTitle(), "About Pemiko");
    EXPECT_EQ(about.GetBackgroundColour(), *wxWHITE);
    const auto texts = static_texts_of(&about);
    // ElementsAre demands exactly these four labels in this order, so any extra static text added
    // to the dialog fails the test.
    EXPECT_THAT(texts,
                testing::ElementsAre(
                    "Pemiko Automation", "Version 2021.4",
                    "Pemiko is a simple and intuitive automation tool that can drastically\nimprove the "
                    "efficiency of processes with repetitive computer tasks.",
                    selection->software_info.copyright));
    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : about.GetChildren())
        if (auto* l = dynamic_cast<wxHyperlinkCtrl*>(child)) link = l;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL().ToStdString(), selection->software_info.website);
    EXPECT_EQ(link->GetLabel().ToStdString(), selection->software_info.website);
    EXPECT_EQ(about.eula_button->GetLabel(), "EULA");
    EXPECT_EQ(about.privacy_button->GetLabel(), "Privacy");
    // The EULA button must sit to the left of the Privacy button.
    EXPECT_LT(about.eula_button->GetPosition().x, about.privacy_button->GetPosition().x);
}

TEST_F(AboutDialogTest, FileAboutOpensItModallyAndEulaShowsTheAgreement) {
    // The file wraps inside its first paragraph and separates the two paragraphs with a blank
    // line.
    write_file(data / "license.txt", "Paragraph one of\nthe agreement.\n\nParagraph two.\n");
    SelectionFrame* selection = make_selection();
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    // The About menu event must open a modal dialog with this title; wxTEST_DIALOG answers it with
    // OK so the call returns.
    wxTEST_DIALOG(selection->GetEventHandler()->ProcessEvent(about),
                  ExpectDialogTitled("About Pemiko", wxID_OK));

    AboutDialog dialog(selection, "About Pemiko", selection->software_info);
    EULADialog eula(&dialog, selection->software_info);
    EXPECT_EQ(eula.GetTitle(), "Pemiko: End User License Agreement");
    EXPECT_EQ(eula.GetName(), "eula_frame");
    // The box wraps the paragraphs itself: the file's own line breaks inside them would leave
    // one-word lines wherever the two widths differ.
    EXPECT_EQ(eula.text->GetValue(), "Paragraph one of the agreement.\n\nParagraph two.\n");
    EXPECT_FALSE(eula.text->IsEditable());
    // The licence dialog can shrink to 400 by 300 and opens at 500 by 500.
    EXPECT_EQ(eula.GetMinSize(), wxSize(400, 300));
    EXPECT_EQ(eula.GetSize(), wxSize(500, 500));
    EXPECT_THAT(static_texts_of(&eula), testing::Contains("Pemiko End User License Agreement"));
    wxTEST_DIALOG(dialog.launch_eula(), ExpectDialogTitled("Pemiko: End User License Agreement", wxID_CLOSE));
}

// No license.txt is written here, so eula_text falls back to a notice with a paragraph break, and
// the dialog must show that same text.
TEST_F(AboutDialogTest, MissingLicenceFileShowsANotice) {
    SelectionFrame* selection = make_selection();
    const std::string notice = eula_text(selection->software_info);
    EXPECT_THAT(notice, testing::HasSubstr("could not be found"));
    EXPECT_THAT(notice, testing::HasSubstr("\n\n"));
    EXPECT_THAT(notice, testing::HasSubstr("contact"));
    AboutDialog dialog(selection, "About Pemiko", selection->software_info);
    EULADialog eula(&dialog, selection->software_info);
    EXPECT_EQ(eula.text->GetValue().ToStdString(wxConvUTF8), notice);
}

}  // namespace
}  // namespace pemiko::test
