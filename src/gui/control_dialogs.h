#pragma once
// Connects the editor's Record and Execute buttons to their control windows.

namespace pemiko {

void register_control_dialogs();

}  // namespace pemiko
