#pragma once
// The settings store's dialogs as the GUI shows them, and loading the settings with them.

#include <string>

#include "core/settings.h"

namespace pemiko {

// Message boxes without a parent and with an information icon; the folder picker of
// directory_chooser.
class GuiSettingsPrompts : public SettingsPrompts {
public:
    void show_message(const std::string& title, const std::string& text) override;
    FolderChoice ask_folder_choice(const std::string& title, const std::string& text) override;
    std::optional<std::string> choose_directory() override;
};

// import_settings on the data folder with the GUI's prompts; a declined folder choice ends the
// program.
Settings load_settings(const std::string& data_directory);

// Flushes the standard streams and ends the process without running the event loop again.
[[noreturn]] void end_program_now(int status = 0);

// Runs a store action; when the user declined to choose a workflow folder, the program ends, since
// it cannot work without one.
template <typename Action>
auto or_end_program(Action action) {
    try {
        return action();
    } catch (const ProgramExit&) {
        end_program_now();
    }
}

}  // namespace pemiko
