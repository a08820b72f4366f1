/*
 * Builds the editor's button pictures from PNG shapes and makes borderless image buttons that
 * switch between a normal and a hover picture. make_editor_button_images loads each shape twice
 * through button_image, once grey for rest and once black or red for hover; button_image falls
 * back to blank_image when a file is missing or unreadable. create_bitmap_btn binds the pointer's
 * entering and leaving to show_button_hover, which sets the label only when it differs.
 */
#include "gui/editor/editor_images.h"

#include <wx/bmpbuttn.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "gui/widget_helpers.h"

namespace pemiko {

namespace {
const wxColour kGrey(100, 100, 100);
const wxColour kDeleteRed(180, 0, 0);
}  // namespace

wxBitmap blank_image(wxSize size) {
    wxImage blank(size.x, size.y);
    blank.InitAlpha();
    // InitAlpha leaves the new channel fully opaque, so each pixel is set to alpha 0 here to make
    // the whole picture transparent.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) blank.SetAlpha(x, y, 0);
    return wxBitmap(blank);
}

wxBitmap button_image(const std::string& png_path, const wxColour& colour, wxSize size, bool mirrored) {
    wxImage image;
    const wxString path = wxString::FromUTF8(png_path);
    if (!wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG)) return blank_image(size);
    // Only pixels of exactly 0,0,0 change, and recolouring comes before scaling, so the blended
    // edge pixels that scaling makes take the new colour.
    if (colour != *wxBLACK) image.Replace(0, 0, 0, colour.Red(), colour.Green(), colour.Blue());
    image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    // Mirror(false) flips top to bottom, which turns the up arrow into the down arrow.
    if (mirrored) image = image.Mirror(false);
    return wxBitmap(image);
}

EditorButtonImages make_editor_button_images(const std::string& resource_directory) {
    const std::string up = resource_directory + "up_arrow.png";
    const std::string cross = resource_directory + "delete_x.png";
    const std::string back = resource_directory + "back_arrow.png";
    EditorButtonImages images;
    // Each pair is {normal, hover}: grey at rest and black under the pointer, except the delete
    // cross, which turns red.
    images.move_up = {button_image(up, kGrey, kMoveButtonSize), button_image(up, *wxBLACK, kMoveButtonSize)};
    images.move_down = {button_image(up, kGrey, kMoveButtonSize, true),
                        button_image(up, *wxBLACK, kMoveButtonSize, true)};
    images.delete_x = {button_image(cross, kGrey, kDeleteButtonSize),
                       button_image(cross, kDeleteRed, kDeleteButtonSize)};
    images.back_btn = {button_image(back, kGrey, kBackButtonSize),
                       button_image(back, *wxBLACK, kBackButtonSize)};
    images.no_move = blank_image(kMoveButtonSize);
    return images;
}

wxBitmapButton* create_bitmap_btn(wxWindow* parent, wxFrame* status_frame, wxSize size,
                                  const ButtonImage& image, const wxString& status, const wxString& tooltip,
                                  bool hover_on_focus) {
    auto* button = new wxBitmapButton(parent, wxID_ANY, image.normal, wxDefaultPosition, size,
                                      wxBORDER_NONE | wxBU_EXACTFIT);
    button->SetBackgroundColour(*wxWHITE);
    // The hover picture is the button's label while the pointer is over it, not a state the toolkit
    // keeps: a row moved away from under the pointer gets no word of it on every system.
    button->Bind(wxEVT_ENTER_WINDOW, [button, image](wxMouseEvent& event) {
        show_button_hover(button, image, true);
        event.Skip();
    });
    button->Bind(wxEVT_LEAVE_WINDOW, [button, image](wxMouseEvent& event) {
        show_button_hover(button, image, false);
        event.Skip();
    });
    if (hover_on_focus) button->SetBitmapFocus(image.hover);
    config_status_and_tooltip(status_frame, button, status, tooltip);
    return button;
}

void show_button_hover(wxBitmapButton* button, const ButtonImage& image, bool hover) {
    const wxBitmap& wanted = hover ? image.hover : image.normal;
    // Setting the label only when it differs keeps repeated enter or leave events from replacing
    // an identical bitmap.
    if (!button->GetBitmapLabel().IsSameAs(wanted)) button->SetBitmapLabel(wanted);
}

}  // namespace pemiko
