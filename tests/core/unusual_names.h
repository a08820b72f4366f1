#pragma once
// Names that stretch what the file system allows, one spelling per OS (core/posix/,
// core/windows/).

#include <string>

namespace pemiko::test_support {

// A folder name in UTF-8 with letters outside ASCII and beyond the basic plane, and a
// backslash where a file name may hold one.
std::string folder_name_with_unusual_characters();

}  // namespace pemiko::test_support
