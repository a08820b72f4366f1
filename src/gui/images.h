#pragma once

#include <wx/bitmap.h>

#include <string>

class wxTopLevelWindow;

namespace pemiko {

// The picture scaled to size x size with high-quality resampling; a blank square when the file
// is missing or unreadable.
wxBitmap scaled_image(const std::string& png_path, int size);

// The program icon on the window and its background white.
void apply_icon_and_white_background(wxTopLevelWindow* window, const std::string& icon_path);

}  // namespace pemiko
