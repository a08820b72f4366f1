#pragma once
// The settings as the editor reads them when it opens: afresh from the data folder.

#include <string>

#include "core/settings.h"

namespace pemiko {

Settings load_editor_settings(const std::string& data_directory);

}  // namespace pemiko
