#pragma once
// The editor's button pictures: black shapes from the data folder, recoloured, scaled and mirrored,
// each with the picture shown while the pointer is over the button.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <string>

class wxBitmapButton;
class wxFrame;
class wxWindow;

namespace pemiko {

struct ButtonImage {
    wxBitmap normal;
    wxBitmap hover;
};

struct EditorButtonImages {
    ButtonImage move_up;
    ButtonImage move_down;
    ButtonImage delete_x;
    ButtonImage back_btn;
    // What a move button shows while its row cannot move that way: nothing, in the arrow's room.
    wxBitmap no_move;
};

inline const wxSize kMoveButtonSize{15, 9};     // 3 x (5, 3)
inline const wxSize kDeleteButtonSize{10, 10};  // 0.7 x 15, cut
inline const wxSize kBackButtonSize{18, 18};    // 1.2 x 15, cut

// The picture with pure black replaced by `colour` (nothing replaced when `colour` is black), scaled
// with high quality, then mirrored top to bottom when asked. A missing or unreadable file gives a
// transparent picture of the size, so a damaged data folder leaves the buttons blank, not broken.
wxBitmap button_image(const std::string& png_path, const wxColour& colour, wxSize size,
                      bool mirrored = false);

// A fully transparent picture of `size`.
wxBitmap blank_image(wxSize size);

// Made once per editor from "<resource folder>up_arrow.png", "delete_x.png" and "back_arrow.png".
EditorButtonImages make_editor_button_images(const std::string& resource_directory);

// A borderless image button on white that shows the hover picture while the pointer is over it and,
// with `hover_on_focus`, while it holds the keyboard focus.
wxBitmapButton* create_bitmap_btn(wxWindow* parent, wxFrame* status_frame, wxSize size,
                                  const ButtonImage& image, const wxString& status,
                                  const wxString& tooltip = wxEmptyString, bool hover_on_focus = true);

// Shows the hover picture or the normal one. The pointer's coming and going shows it; a button that
// moved away from under the pointer (its row moved) is told again.
void show_button_hover(wxBitmapButton* button, const ButtonImage& image, bool hover);

}  // namespace pemiko
