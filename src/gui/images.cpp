/*
 * Loads pictures and icons for windows and falls back instead of failing. A missing or unreadable
 * PNG becomes a white square of the requested size, and an icon file that is missing or fails to
 * load leaves the window's icon unchanged.
 */
#include "gui/images.h"

#include <wx/filefn.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/toplevel.h>

namespace pemiko {

wxBitmap scaled_image(const std::string& png_path, int size) {
    const wxString path = wxString::FromUTF8(png_path);
    wxImage image;
    if (!wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG)) {
        wxImage blank(size, size);
        // A new wxImage starts black, so it is painted white to match the window backgrounds.
        blank.SetRGB(wxRect(0, 0, size, size), 255, 255, 255);
        return wxBitmap(blank);
    }
    return wxBitmap(image.Scale(size, size, wxIMAGE_QUALITY_HIGH));
}

void apply_icon_and_white_background(wxTopLevelWindow* window, const std::string& icon_path) {
    const wxString path = wxString::FromUTF8(icon_path);
    if (wxFileExists(path)) {
        wxIcon icon;
        if (icon.LoadFile(path, wxBITMAP_TYPE_ICO)) window->SetIcon(icon);
    }
    // The background turns white whether or not the icon loaded.
    window->SetBackgroundColour(*wxWHITE);
}

}  // namespace pemiko
