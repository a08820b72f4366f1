// `pemiko`: with no arguments the GUI, with a subcommand the command-line front end (no window).

#include <wx/app.h>

#include "cli/cli.h"
#include "cli/parent_console.h"
#include "core/data_folder.h"
#include "core/web_addresses.h"
#include "gui/pemiko_app.h"
#include "gui/system_support.h"
#include "platform/api/net.h"

namespace {

pemiko::ShellServices program_services() {
    pemiko::ShellServices services;
    const pemiko::DataFolders folders = pemiko::resolve_data_folders();
    services.data_directory = folders.user;
    services.resource_directory = folders.resources;
    services.internet_connected = [] {
        return pemiko::check_internet_connection(pemiko::web::kInternetCheckUrl);
    };
    services.update_page_anchors = []() -> std::optional<std::vector<std::string>> {
        auto page =
            pemiko::fetch_page(pemiko::web::kDownloadSectionUrl, pemiko::web::kPageFetchTimeoutSeconds);
        if (!page) return std::nullopt;
        return pemiko::anchor_targets(*page);
    };
    return services;
}

}  // namespace

int main(int argc, char** argv) {
    if (pemiko::cli::wants_cli(argc, argv)) {
        pemiko::cli::attach_parent_console();
        return pemiko::cli::run_cli(argc, argv);
    }
    pemiko::prepare_toolkit_environment();
    wxApp::SetInstance(new pemiko::PemikoApp(program_services()));
    return wxEntry(argc, argv);
}
