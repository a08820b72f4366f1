#pragma once
// Deleting a row (a block header takes its closing line along and its body moves out one level)
// and moving a row or a whole block by one place.

#include <string>

class wxBoxSizer;

namespace pemiko {

class EditFrame;

void delete_command(EditFrame& editor, long position);
void delete_command(EditFrame& editor, wxBoxSizer* row);
void move_command_up(EditFrame& editor, wxBoxSizer* row);
void move_command_down(EditFrame& editor, wxBoxSizer* row);
// Gives back the Variables-menu entries that a line going away registered.
void release_variables_of(EditFrame& editor, const std::string& line);

}  // namespace pemiko
