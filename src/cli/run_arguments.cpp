#include "cli/run_arguments.h"

#include <cmath>
#include <cstdlib>

#include "core/execution_options.h"
#include "core/settings.h"
#include "core/text_util.h"

namespace pemiko::cli {

ExecutionOptions factory_execution_options() {
    return execution_options_from(execute_option_boxes_from(factory_settings()));
}

std::string run_help() {
    const ExecutionOptions d = factory_execution_options();
    return "Usage: pemiko-cli run FILE [--dry-run] [--pause S | --no-pause] [--mouse-duration S]\n"
           "                          [--type-interval S]\n"
           "\n"
           "Replays the workflow FILE as keyboard and mouse input, after a start delay of 0.5 s.\n"
           "A first line holding \"hardware\" is the file's header and is skipped.\n"
           "Throw the pointer into the upper-left screen corner to trigger the fail-safe; Ctrl+C\n"
           "stops the run and releases held keys (press it twice to quit at once).\n"
           "\n"
           "Options:\n"
           "  --dry-run            touch nothing: replay in virtual time on a 1920x1080 screen and\n"
           "                       print one JSON object per input operation, then the result\n"
           "  --pause S            seconds after each command (default " +
           shortest_decimal(d.pause) +
           ")\n"
           "  --no-pause           the shortest pause, 0.01 s\n"
           "  --mouse-duration S   seconds for each pointer movement (default " +
           shortest_decimal(d.mouse_duration) +
           ")\n"
           "  --type-interval S    seconds after each typed character (default " +
           shortest_decimal(d.type_interval) +
           ")\n"
           "  --help               show this help\n"
           "\n"
           "Exit status: 0 completed, 3 fail-safe triggered, 130 interrupted, 2 usage or file error.\n";
}

double parse_seconds(const std::string& option, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0)
        throw UsageError(option + " needs a number of seconds of 0 or more, such as 0.5 (got '" + text +
                         "').");
    return value;
}

RunArguments parse_run_arguments(const std::vector<std::string>& args) {
    RunArguments parsed;
    bool pause_given = false;
    bool no_pause = false;
    ArgumentReader reader(args);
    while (!reader.at_end()) {
        const std::string arg = reader.next();
        auto seconds = [&] {
            return parse_seconds(arg,
                                 reader.value(arg + " needs a number of seconds, such as " + arg + " 0.5."));
        };
        if (is_help_option(arg)) {
            parsed.help = true;
        } else if (arg == "--dry-run") {
            parsed.dry_run = true;
        } else if (arg == "--pause") {
            parsed.options.pause = seconds();
            pause_given = true;
        } else if (arg == "--no-pause") {
            no_pause = true;
        } else if (arg == "--mouse-duration") {
            parsed.options.mouse_duration = seconds();
        } else if (arg == "--type-interval") {
            parsed.options.type_interval = seconds();
        } else if (looks_like_option(arg)) {
            reject_unknown_option("run", arg);
        } else {
            take_single_file(parsed.file, arg);
        }
    }
    if (parsed.help) return parsed;
    if (pause_given && no_pause) throw UsageError("use either --pause S or --no-pause, not both.");
    // An unticked pause box still pauses this long.
    if (no_pause) parsed.options.pause = 0.01;
    if (parsed.file.empty())
        throw UsageError(
            "give the workflow file to run: pemiko-cli run FILE. Run 'pemiko-cli run --help' for more.");
    return parsed;
}

}  // namespace pemiko::cli
