// Windows' controls report misuse through return values, not on the standard error.
#include "toolkit_warnings.h"

namespace pemiko::testing {

std::unique_ptr<::testing::TestEventListener> toolkit_warning_check() { return nullptr; }

}  // namespace pemiko::testing
