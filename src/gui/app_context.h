#pragma once
// What the windows of one program run share: the services from outside, the input backends, the
// settings (read from the data folder once by the selection window and kept up to date by the
// settings window), the machine's system parameters, and the commands that open the windows menus
// and buttons make. The program builds one at start-up; a test builds its own and replaces what it
// needs to.

#include <wx/string.h>

#include <functional>
#include <memory>

#include "core/configuration_id.h"
#include "core/settings.h"
#include "gui/editor_seam.h"
#include "gui/shell_services.h"
#include "gui/single_instance_windows.h"
#include "platform/api/global_listener.h"
#include "platform/api/input_synth.h"
#include "platform/api/system_info.h"

class wxFrame;
class wxWindow;

namespace pemiko {

class Clock;
class EditFrame;

// How the windows reach the desktop: the global listener of keys and pointer, the input
// synthesiser and the system's facts. The program's are the platform's; a test may put in others.
struct InputBackends {
    std::function<std::unique_ptr<GlobalListener>()> listener;
    std::function<std::unique_ptr<InputSynth>(Clock&)> synthesiser;
    std::function<std::unique_ptr<SystemInfo>()> system_info;
};
InputBackends platform_input_backends();

// The windows that the editor's action column opens, provided by the features that own them. "-"
// and "Advanced" stay disabled while theirs is unset; "Record" and "Execute" do nothing without one.
struct EditorOpeners {
    std::function<void(EditFrame&)> delete_commands;  // "-"
    std::function<void(EditFrame&)> advanced_editor;  // "Advanced"
    std::function<void(EditFrame&)> record;           // "Record"
    std::function<void(EditFrame&)> execute;          // "Execute"
};

using BannerShower = std::function<void(wxWindow* parent, const wxString& title, const wxString& text)>;

struct AppContext {
    // The shell's own windows and the toolkit's view of the displays; no editor until one is
    // installed (install_editor).
    explicit AppContext(ShellServices services = {});

    ShellServices services;
    InputBackends backends;
    Settings settings;

    // The desktop ranges and the current configuration ID.
    std::function<SystemParameters()> system_parameters;
    // Makes and shows the editor for a file's lines; unset, no workflow opens.
    EditorFactory editor_factory;
    EditorOpeners editor_openers;
    // File › Settings and Tools › Mouse monitor; an item stays disabled while its opener is unset.
    std::function<void(wxFrame*)> open_settings;
    std::function<void(wxFrame*)> open_mouse_monitor;
    // How the control windows show a notification when "Notifications" asks for banners.
    BannerShower show_banner;
    SingleInstanceWindows single_instance_windows;
};

// A context of its own for a run with these services.
inline std::shared_ptr<AppContext> make_app_context(ShellServices services = {}) {
    return std::make_shared<AppContext>(std::move(services));
}

}  // namespace pemiko
