#pragma once
// Fails a GUI test during which the toolkit printed a critical warning: each one is a fault of
// ours (a widget used in a state the toolkit does not allow) that users would see on a terminal.

#include <gtest/gtest.h>

#include <memory>

namespace pemiko::testing {

// A listener for the whole test program, or none where the toolkit has no such warnings.
std::unique_ptr<::testing::TestEventListener> toolkit_warning_check();

}  // namespace pemiko::testing
