#pragma once
// What File › Open does with the path the user chose: it opens an existing workflow file and
// never makes one.

#include <optional>
#include <string>

namespace pemiko {

struct OpenRefusal {
    std::string title;
    std::string text;
};

// Why the path cannot be opened, or nothing when it names an existing workflow file (UTF-8).
std::optional<OpenRefusal> open_refusal(const std::string& path);

}  // namespace pemiko
