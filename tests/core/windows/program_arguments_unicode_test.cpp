// `pemiko-cli run C:\Users\Zoë\w.txt`: main's argv would hold the path in the ANSI code page,
// which cannot spell every name; the wide command line spells all of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/os/windows/command_line.h"
#include "core/temp_folder.h"
#include "core/utf8_path.h"

namespace pemiko {
namespace {

TEST(ProgramArgumentsUnicode, CommandLineArgumentsArriveInUtf8) {
    const std::vector<std::string> arguments = utf8_arguments_of(
        L"\"C:\\Program Files\\Pemiko\\pemiko-cli.exe\" run --pause 0.1 \"C:\\Users\\Zo\u00eb "
        L"\u6771\u4eac\\w.txt\" "
        L"\u00e9t\u00e9.txt \"say \\\"hi\\\"\"");
    EXPECT_EQ(arguments,
              (std::vector<std::string>{"C:\\Program Files\\Pemiko\\pemiko-cli.exe", "run", "--pause", "0.1",
                                        "C:\\Users\\Zo\xc3\xab \xe6\x9d\xb1\xe4\xba\xac\\w.txt",
                                        "\xc3\xa9t\xc3\xa9.txt", "say \"hi\""}));
}

// The whole way of a workflow path from the command line to its file, as `run` and `check`
// take it.
TEST(ProgramArgumentsUnicode, PathFromTheCommandLineOpensTheFile) {
    test_support::TempFolder temp;
    const std::filesystem::path folder = temp.path() / L"Zo\u00eb \u6771\u4eac";
    std::filesystem::create_directory(folder);
    test_support::write_bytes(folder / L"w.txt", "Type:hello\r\n");

    const std::wstring command_line = L"pemiko-cli.exe run \"" + (folder / L"w.txt").wstring() + L"\"";
    const std::vector<std::string> arguments = utf8_arguments_of(command_line.c_str());
    ASSERT_EQ(arguments.size(), 3u);
    std::ifstream in(path_from_utf8(arguments[2]), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Type:hello\r\n");
}

}  // namespace
}  // namespace pemiko
