#pragma once
// The menu bar, icon and background shared by the selection window and the editor.

#include <string>

class wxFrame;

namespace pemiko {

struct SoftwareInfo;

// Builds the menus for `window` ("selection_frame" or "edit_frame"), with a one-field status bar
// when asked, and gives it the program icon and a white background. File › Settings and Tools ›
// Mouse monitor open what the window's application context says.
void setup_frame(wxFrame* window, const SoftwareInfo& software_info, bool status_bar = false);

void on_about(wxFrame* window);
// File, Open: a ".txt" workflow file chosen in a file dialog opens in a new editor.
void on_open(wxFrame* window);
// Opens the workflow file at `path` (UTF-8), chosen with File › Open, in place of the window's
// editor; refuses, with a message, a path that names no existing workflow file. True when opened.
bool open_chosen_workflow(wxFrame* window, const std::string& path);
void on_exit(wxFrame* window);

}  // namespace pemiko
