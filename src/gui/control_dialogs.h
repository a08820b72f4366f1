#pragma once
// Connects the editor's Record and Execute buttons to their control windows.

namespace pemiko {

struct AppContext;

void install_control_dialogs(AppContext& context);

}  // namespace pemiko
