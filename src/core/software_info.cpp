/*
 * Fills the SoftwareInfo record that windows read: fixed product texts, paths made by appending
 * file names to the data folders, the editing guide and the key name lists. The single-string
 * build uses one folder for both user data and resources. instance builds from
 * resolve_data_folders on the first call and returns that same record afterwards. all_keys is put
 * together last from the other key lists, so those lists must be filled before it.
 */
#include "core/software_info.h"

#include "core/command_kinds.h"
#include "core/data_folder.h"
#include "pemiko_version.h"

namespace pemiko {

SoftwareInfo SoftwareInfo::build(const std::string& data_directory) {
    // Both folder fields get the same directory, so the resource files and the user files share
    // one location.
    return build(DataFolders{data_directory, data_directory});
}

SoftwareInfo SoftwareInfo::build(const DataFolders& folders) {
    SoftwareInfo s;
    s.name = "Pemiko";
    s.version = PEMIKO_VERSION;
    s.data_directory = folders.user;
    s.resource_directory = folders.resources;
    // The resources folder must end with a slash, as the record's directory fields require,
    // because the file name is appended without one.
    s.icon = folders.resources + "pemiko.ico";
    s.png = folders.resources + "pemiko.png";
    s.copyright = "\u00a9 2021-2026 The Pemiko developers";
    s.website = "https://pemiko.example.org";
    s.description =
        "Pemiko is a simple and intuitive automation tool that can drastically\n"
        "improve the efficiency of processes with repetitive computer tasks.";
    s.start_stop_directions = ": Press the right control key 3 times";
    s.advanced_edit_guide_description = "A look at the underlying syntax of Pemiko commands.";
    s.advanced_edit_guide_command_description = "Replace the values in the double quotes \" \".";
    // Each entry pairs a syntax pattern, where quoted words stand for values to replace, with one
    // or more example lines and a short explanation. The If entry keeps its newline and tab so the
    // guide shows the block layout.
    s.advanced_edit_guide_commands = {
        {"\"Left/Right\"-mouse \"click/press/release\" at (\"x\", \"y\")",
         {"Left-mouse click at (284, 531)"},
         "Simulates mouse click, press, or release"},
        {"Type:\"text\"", {"Type:This report is initiated by Tomas Brel."}, "Simulates text keyboard output"},
        {"Wait \"time (seconds)\"", {"Wait 0.5"}, "Wait for a specified number of seconds"},
        {"Key \"key\" \"tap/press/release\"", {"Key Enter Tap"}, "Simulates keyboard key tap, press, or release"},
        {"Hotkey \"key 1\" + \"key 2\" + \"key 3\"",
         {"Hotkey Ctrl + S", "Hotkey Ctrl + Shift + Left"},
         "Simulates simultaneous keyboard key presses then releases"},
        {"Mouse-move to (\"x\", \"y\")", {"Mouse-move to (284, 531)"}, "Simulates mouse movement"},
        {"Double-click at (\"x\", \"y\")", {"Double-click at (284, 531)"}, "Simulates double left click"},
        {"Triple-click at (\"x\", \"y\")", {"Triple-click at (284, 531)"}, "Simulates triple left click"},
        {"Assign {{~\"Variable\"~}}=\"value\"", {"Assign {{~Name~}}=Tomas Brel"},
         "Assigns value to variable that can be referenced later"},
        {"If {{~\"variable\"~}} \"operation\" ~\"comparison\"~ {\n\t\"commands\"\n  }",
         {"If {{~diameter~}} < ~10~ {\n     Type:The circle is small.\n   }"},
         "Executes containing commands if conditional is satisfied"},
    };
    // Command names are taken from command_kinds in its order, so this catalogue follows whatever
    // kinds that list defines.
    for (const auto& kind : command_kinds()) s.commands.emplace_back(kind.name);
    s.mouse_buttons = {"Left", "Right", "Middle"};
    s.mouse_actions = {"Click", "Press", "Release"};
    s.key_actions = {"Tap", "Press", "Release"};
    s.special_keys = {"Backspace", "Del",      "Enter",       "Tab",            "Left",   "Right",   "Up",
                      "Down",      "Home",     "End",         "PageUp",         "PageDown", "Space", "Shift",
                      "Esc",       "Ctrl",     "Alt",         "Win",            "Command", "Option", "BrowserBack",
                      "BrowserForward", "Insert", "NumLock",  "PrntScrn",       "ScrollLock", "Pause"};
    s.media_keys = {"PlayPause", "NextTrack", "PrevTrack", "VolumeMute", "VolumeUp", "VolumeDown"};
    for (int i = 1; i <= 12; ++i) s.function_keys.push_back("F" + std::to_string(i));
    // The alphanumeric list holds the capitals, then the digits, then every other printable ASCII
    // character from 0x21 to 0x7E. Lower-case letters are left out, so each letter appears once,
    // as a capital. Space (0x20) is below the range and is listed as "Space" among the special
    // keys.
    for (char c = 'A'; c <= 'Z'; ++c) s.alphanum_keys.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) s.alphanum_keys.emplace_back(1, c);
    for (int c = 0x21; c <= 0x7E; ++c) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum) s.alphanum_keys.emplace_back(1, static_cast<char>(c));
    }
    // The empty entry comes ahead of every key name, so all_keys has one entry more than the four
    // lists together.
    s.all_keys.push_back("");
    // The order in all_keys is special, alphanumeric, function, then media keys.
    for (const auto* table : {&s.special_keys, &s.alphanum_keys, &s.function_keys, &s.media_keys})
        s.all_keys.insert(s.all_keys.end(), table->begin(), table->end());
    return s;
}

const SoftwareInfo& SoftwareInfo::instance() {
    // A function-local static is initialised once, on the first call, and since C++11 that
    // initialisation is thread-safe; every later call returns the same record.
    static const SoftwareInfo info = build(resolve_data_folders());
    return info;
}

}  // namespace pemiko
