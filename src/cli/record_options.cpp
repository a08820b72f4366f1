#include "cli/record_options.h"

#include "core/line_language.h"

namespace pemiko::cli {

const char* const kRecordUsage =
    "Usage: pemiko-cli record [--pauses none|all|over:SECONDS] [--out FILE [--append]] [--once]\n"
    "\n"
    "Waits for three presses of the right Control key, records keyboard and mouse until three\n"
    "more, and prints the compiled workflow lines (or writes them to FILE with its header).\n"
    "Further start/stop gestures add to the same recording until Ctrl+C.\n"
    "\n"
    "  --pauses none        record no pauses\n"
    "  --pauses all         record every pause over 0.5 seconds\n"
    "  --pauses over:S      record pauses over S seconds (at least 0.5; default over:5.0)\n"
    "  --out FILE           write the workflow file FILE instead of standard output\n"
    "  --append             keep FILE's lines and add the recording after them\n"
    "  --once               finish at the first \"Completed!\" instead of waiting for Ctrl+C\n";

ParsedRecordOptions parse_record_options(const std::vector<std::string>& args) {
    ParsedRecordOptions parsed;
    RecordOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--once") {
            o.once = true;
        } else if (a == "--append") {
            o.append = true;
        } else if (a == "--out") {
            if (!has_value) return {o, "--out needs a file name"};
            o.out = args[++i];
        } else if (a == "--pauses") {
            if (!has_value) return {o, "--pauses needs none, all or over:SECONDS"};
            const std::string v = args[++i];
            if (v == "none") {
                o.pauses = PauseOption::NoPauses;
            } else if (v == "all") {
                o.pauses = PauseOption::AllPausesOver05;
            } else if (v.rfind("over:", 0) == 0 && v.find_first_of("0123456789", 5) != std::string::npos) {
                o.pauses = PauseOption::PausesOver;
                o.pause_threshold = v.substr(5);
            } else {
                return {o,
                        "--pauses takes none, all or over:SECONDS (for example over:2.5), not '" + v + "'"};
            }
        } else {
            return {o, "unknown option '" + a + "'"};
        }
    }
    if (o.append && !o.out) return {o, "--append needs --out FILE"};
    return parsed;
}

}  // namespace pemiko::cli
