#pragma once
// The one door from the program's start-up to the editor: the shell knows the editor only through
// what this puts on the context.

namespace pemiko {

struct AppContext;

// Makes the editor available to the selection windows of `context` (the shell's open_editor), with
// the windows its action column opens: "-", "Advanced", "Record" and "Execute".
void install_editor(AppContext& context);

}  // namespace pemiko
