/*
 * On Windows, input is always supported and the toolkit needs no preparation.
 */
#ifdef _WIN32
#include "gui/system_support.h"

namespace pemiko {

std::string system_support_problem() { return {}; }

void prepare_toolkit_environment() {}

}  // namespace pemiko
#endif
