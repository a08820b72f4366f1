#pragma once
// The dialogs of the settings store, behind an interface: the GUI shows them as modal message
// boxes without a parent and an information icon; tests answer them from a script. The texts
// come from the store (settings.h), so an implementation only shows what it is given.

#include <exception>
#include <optional>
#include <string>

namespace pemiko {

enum class FolderChoice { Select, Exit };

class SettingsPrompts {
public:
    virtual ~SettingsPrompts() = default;
    // A box with an OK button.
    virtual void show_message(const std::string& title, const std::string& text) = 0;
    // A box with the buttons "Select" and "Exit"; closing it counts as Exit.
    virtual FolderChoice ask_folder_choice(const std::string& title, const std::string& text) = 0;
    // The folder picker; nothing when the user cancels.
    virtual std::optional<std::string> choose_directory() = 0;
};

// The user declined to choose a workflow folder: the program must end at once, without further
// message. The store throws it so that it stays testable; the GUI catches it around loading the
// settings and ends the program.
class ProgramExit : public std::exception {
public:
    const char* what() const noexcept override { return "The user chose to end the program."; }
};

}  // namespace pemiko
