#include "gui/system_support.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

// The test display offers XTest and RECORD (xvfb-run -s "+extension RECORD"), as a desktop the
// program supports does.
TEST(SystemSupport, TheTestDisplayOffersTheExtensionsWeDrive) { EXPECT_EQ(system_support_problem(), ""); }

}  // namespace
}  // namespace pemiko
