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

namespace {

PauseOption read_pauses(const std::string& v, std::string& threshold) {
    if (v == "none") return PauseOption::NoPauses;
    if (v == "all") return PauseOption::AllPausesOver05;
    if (v.rfind("over:", 0) != 0 || v.find_first_of("0123456789", 5) == std::string::npos)
        throw UsageError("--pauses takes none, all or over:SECONDS (for example over:2.5), not '" + v + "'.");
    threshold = v.substr(5);
    return PauseOption::PausesOver;
}

}  // namespace

RecordOptions parse_record_options(const std::vector<std::string>& args) {
    RecordOptions o;
    ArgumentReader reader(args);
    while (!reader.at_end()) {
        const std::string a = reader.next();
        // "--once=x" and the like are none of the options: those take no value.
        const bool bare = !reader.has_inline_value();
        if (bare && is_help_option(a)) {
            o.help = true;
        } else if (bare && a == "--once") {
            o.once = true;
        } else if (bare && a == "--append") {
            o.append = true;
        } else if (a == "--out") {
            o.out = reader.value("--out needs a file name, such as --out recording.txt.");
        } else if (a == "--pauses") {
            o.pauses =
                read_pauses(reader.value("--pauses needs none, all or over:SECONDS, such as --pauses all."),
                            o.pause_threshold);
        } else {
            reject_unknown_option("record", reader.as_given());
        }
    }
    if (o.append && !o.out) throw UsageError("--append needs --out FILE, the file to add the recording to.");
    return o;
}

}  // namespace pemiko::cli
