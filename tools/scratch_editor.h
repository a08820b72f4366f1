#pragma once
// A selection window over a scratch data folder (the program's pictures, factory settings) and a
// workflow folder under the temporary folder, for developer programs that open the editor. Its
// context has the editor and its control windows installed.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/workflow_file.h"
#include "gui/app_context.h"
#include "gui/editor/editor_installation.h"
#include "gui/editor/edit_frame.h"
#include "gui/selection_frame.h"
#include "gui/shell_services.h"

namespace pemiko::scratch {

inline SelectionFrame* selection_window(const std::string& folder_tag, const std::string& workflow_name) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / (folder_tag + "_" + std::to_string(getpid()));
    fs::create_directories(root / "data");
    fs::create_directories(root / "workflows");
    for (const auto& entry : fs::directory_iterator(PEMIKO_SOURCE_DATA_DIR))
        fs::copy_file(entry.path(), root / "data" / entry.path().filename(), fs::copy_options::overwrite_existing);
    Settings settings = factory_settings();
    settings.workflow_folder = (root / "workflows").string();
    std::ofstream(root / "data" / "settings.json") << settings_file_text(settings);
    ShellServices services;
    services.data_directory = (root / "data").string() + "/";
    auto context = make_app_context(services);
    install_editor(*context);
    auto* selection = new SelectionFrame(context);
    selection->workflow_name = workflow_name;
    selection->workflow_path_name = (root / "workflows" / (workflow_name + ".txt")).string();
    return selection;
}

// The file's lines: the header with this machine's configuration ID, then `lines`.
inline std::vector<std::string> workflow_file(const SelectionFrame& selection,
                                              const std::vector<std::string>& lines) {
    std::vector<std::string> file{std::string(kHeaderPrefix) +
                                  std::to_string(selection.context().system_parameters().configuration_id)};
    file.insert(file.end(), lines.begin(), lines.end());
    return file;
}

}  // namespace pemiko::scratch
