#pragma once
// The dialogs the settings store shows while loading: the rebuild messages and the first-run
// choice of the workflow folder.

#include <optional>
#include <string>

class wxWindow;

namespace pemiko {

class SettingsPrompts {
public:
    virtual ~SettingsPrompts() = default;
    // The file was missing (corrupt = false) or could not be decoded (corrupt = true) and has
    // been rebuilt from the factory values.
    virtual void settings_file_rebuilt(bool corrupt) = 0;
    // "Select" (true) or "Exit" (false) for the choice of the default save folder.
    virtual bool ask_to_choose_folder() = 0;
    // The chosen folder, or nothing when the picker is cancelled.
    virtual std::optional<std::string> choose_folder() = 0;
    // Ends the program at once; the program cannot work without a workflow folder.
    [[noreturn]] virtual void end_program() = 0;
};

// The prompts as message boxes and the folder picker of the GUI.
class GuiSettingsPrompts : public SettingsPrompts {
public:
    void settings_file_rebuilt(bool corrupt) override;
    bool ask_to_choose_folder() override;
    std::optional<std::string> choose_folder() override;
    [[noreturn]] void end_program() override;
};

// Flushes the standard streams and ends the process without running the event loop again.
[[noreturn]] void end_program_now(int status = 0);

}  // namespace pemiko
