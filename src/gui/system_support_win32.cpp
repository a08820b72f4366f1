#ifdef _WIN32
#include "gui/system_support.h"

namespace pemiko {

bool system_supported() { return true; }

void prepare_toolkit_environment() {}

}  // namespace pemiko
#endif
