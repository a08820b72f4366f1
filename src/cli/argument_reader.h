#pragma once
// Reading a subcommand's arguments: options as "--name value" or "--name=value", and one style of
// usage error, a sentence that says what to change, shown after "pemiko-cli COMMAND: ".

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko::cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "--help" or "-h".
bool is_help_option(std::string_view arg);

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}
    bool at_end() const { return next_ >= args_.size(); }
    // The next argument; of "--name=value" only "--name", the rest being the option's value.
    std::string next();
    // The argument next() read last, whole ("--name=value" with its value).
    const std::string& as_given() const { return as_given_; }
    // Whether that argument carried a value after "=": an option that takes none is then unknown.
    bool has_inline_value() const { return inline_value_.has_value(); }
    // The value of the option just read: the part after its "=", else the following argument.
    // Throws UsageError(`missing`) when there is neither.
    std::string value(const std::string& missing);

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    std::string as_given_;
    std::optional<std::string> inline_value_;
};

// For an argument that starts with "-" and is none of the command's options.
[[noreturn]] void reject_unknown_option(std::string_view command, const std::string& arg);
bool looks_like_option(std::string_view arg);
// Keeps `arg` as the command's one workflow file; a second file is a usage error.
void take_single_file(std::string& file, const std::string& arg);

// Prints "pemiko-cli COMMAND: " and the error, and gives the usage exit status.
int usage_failure(std::string_view command, const std::exception& error);

}  // namespace pemiko::cli
