#include "core/unusual_names.h"

namespace pemiko::test_support {

// A backslash separates folders here.
std::string folder_name_with_unusual_characters() { return "Tom\xc3\xa1s fl\xf0\x9f\x98\x80ws"; }

}  // namespace pemiko::test_support
