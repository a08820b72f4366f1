// Any bytes as the settings file: import never fails other than by the user's exit, always
// gives a complete and acceptable value, and what it writes reads back as the same value.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/settings.h"

using namespace pemiko;
namespace fs = std::filesystem;

namespace {

class FakePrompts : public SettingsPrompts {
public:
    FolderChoice choice = FolderChoice::Select;
    std::optional<std::string> folder;
    void show_message(const std::string&, const std::string&) override {}
    FolderChoice ask_folder_choice(const std::string&, const std::string&) override { return choice; }
    std::optional<std::string> choose_directory() override { return folder; }
};

const fs::path& scratch() {
    // Memory-backed when possible: every corrupt input rewrites the file.
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("pemiko-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(p / "flows");
        return p;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& data_dir = scratch();
    const fs::path file = data_dir / "settings.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    FakePrompts prompts;
    // The last byte picks how the user answers the folder prompt.
    switch (size ? data[size - 1] % 4 : 0) {
        case 1:
            prompts.choice = FolderChoice::Exit;
            break;
        case 2:
            prompts.folder = std::nullopt;
            break;
        default:
            prompts.folder = (data_dir / "flows").string();
            break;
    }
    const SettingsStore store{data_dir, prompts};
    Settings result;
    try {
        result = import_settings(store);
    } catch (const ProgramExit&) {
        return 0;
    }
    for (const auto& descriptor : setting_descriptors()) {
        if (!descriptor.rule(result.value(descriptor.key))) std::abort();
    }
    const std::string text = settings_file_text(result);
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 0x7E) std::abort();
    save_settings(result, store);
    if (!(import_settings(store) == result)) std::abort();
    return 0;
}
