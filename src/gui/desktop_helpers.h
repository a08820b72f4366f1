#pragma once
// The program's reach into the desktop: notification banners, the folder chooser, the browser.

#include <optional>
#include <string>

class wxWindow;
class wxString;

namespace pemiko {

void show_notification(wxWindow* parent, const wxString& title, const wxString& message);

// The folder chosen for new workflows; ends the program when the user cancels.
std::string directory_chooser(wxWindow* parent);

// The same dialog, reporting a cancel instead of acting on it.
std::optional<std::string> ask_for_directory(wxWindow* parent);

// Opens the address in a new tab of the default browser.
void open_web_page(const std::string& address);

}  // namespace pemiko
