#pragma once
// The key table "ctrl_keys_ref.csv": what to record for a key that reports a control character
// (Control+letter) or only a virtual-key code. Two columns, no header: the key name to record,
// then the code it is looked up by ("\x13", "\t", "186").

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pemiko {

inline constexpr std::string_view kKeyTableFileName = "ctrl_keys_ref.csv";

// Code -> key name.
using KeyTable = std::unordered_map<std::string, std::string>;

// Throws std::runtime_error when the text is not two-column CSV.
KeyTable parse_key_table(std::string_view csv);

// Reads the table from `data_directory` + "ctrl_keys_ref.csv". A missing file writes one line
// to standard output and throws std::filesystem::filesystem_error (no such file).
KeyTable read_key_table(const std::string& data_directory);

}  // namespace pemiko
