// `pemiko-cli check`: how the engine and the editor read each line, and what to fix.

#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/argument_reader.h"
#include "cli/commands.h"
#include "cli/workflow_input.h"
#include "core/workflow_check.h"
#include "platform/api/backend.h"

namespace pemiko::cli {

namespace {

const char* const kCheckHelp =
    "Usage: pemiko-cli check FILE [--json]\n"
    "\n"
    "Shows, for every line of the workflow FILE, what the engine and the editor make of it,\n"
    "and the problems to fix: lines nothing recognises, blocks without a closing line,\n"
    "superfluous closing lines, key names outside the key tables, loops that never run, blocks\n"
    "nested too deep to run, values that grow too large, counts and waits no person means and,\n"
    "when a display is available, points outside the desktop. Line numbers are those of the\n"
    "file (a header line counts).\n"
    "\n"
    "Options:\n"
    "  --json   one JSON object per line:\n"
    "           {\"line\":1,\"text\":...,\"engine\":...,\"editor\":...,\"problems\":[...]}\n"
    "  --help   show this help\n"
    "\n"
    "Exit status: 0 no problems, 1 problems found, 2 usage or file error.\n";

// Any exception from querying the displays, for instance when there is no display, gives an empty
// list instead of ending the check.
std::vector<DisplayRect> desktop_if_available() {
    try {
        return make_system_info()->displays();
    } catch (const std::exception&) {
        return {};
    }
}

void print_json(const std::vector<LineCheck>& checks) {
    for (const auto& c : checks) {
        nlohmann::ordered_json j;
        j["line"] = c.line_number;
        j["text"] = c.text;
        j["engine"] = engine_kind_name(c.engine);
        j["editor"] = editor_kind_name(c.editor);
        j["problems"] = c.problems;
        // The replace handler keeps dump from throwing on line text that is not valid UTF-8.
        std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
}

void print_human(const std::vector<LineCheck>& checks, std::size_t problem_count) {
    for (const auto& c : checks) {
        const std::string_view editor = editor_kind_name(c.editor);
        // Columns are the line number right-aligned in 5, then the engine kind left-aligned in 14
        // and the editor kind in 15, with an empty editor name shown as "unrecognised". std::right
        // is restored before the text because alignment is sticky.
        std::cout << std::setw(5) << c.line_number << "  " << std::left << std::setw(14)
                  << engine_kind_name(c.engine) << std::setw(15) << (editor.empty() ? "unrecognised" : editor)
                  << std::right << c.text << '\n';
        for (const auto& problem : c.problems) std::cout << "       problem: " << problem << '\n';
    }
    // The count picks the singular only for exactly one, as in "1 problem found."
    if (problem_count == 0)
        std::cout << "No problems found.\n";
    else
        std::cout << problem_count << (problem_count == 1 ? " problem" : " problems") << " found.\n";
}

}  // namespace

int check_command(const std::vector<std::string>& args) {
    std::string file;
    bool json = false;
    WorkflowInput input;
    try {
        ArgumentReader reader(args);
        while (!reader.at_end()) {
            const std::string arg = reader.next();
            // The options of check take no value: "--json=x" is none of them.
            const bool bare = !reader.has_inline_value();
            // Help is handled at once, even after other arguments and before any file is read.
            // "--help=x" is not bare and counts as unknown.
            if (bare && is_help_option(arg)) {
                std::cout << kCheckHelp;
                return kExitOk;
            }
            // An unknown option is rejected by the argument as given, so the message shows
            // "--json=x" with its value.
            if (bare && arg == "--json")
                json = true;
            else if (looks_like_option(arg))
                reject_unknown_option("check", reader.as_given());
            else
                take_single_file(file, arg);
        }
        if (file.empty()) throw UsageError("give the workflow file to check: pemiko-cli check FILE.");
        // Any exception thrown while reading the file is caught below like a usage error, giving
        // status 2.
        input = read_workflow_input(file);
    } catch (const std::exception& e) {
        return usage_failure("check", e);
    }
    // The number of the first workflow line is passed so that reported line numbers match the
    // file, with a header line counted.
    const auto checks = check_workflow(input.lines, input.first_line_number, desktop_if_available());
    std::size_t problems = 0;
    // The count is of problems over all lines, not of lines with problems: two problems on one
    // line print "2 problems found."
    for (const auto& c : checks) problems += c.problems.size();
    if (json)
        print_json(checks);
    else
        print_human(checks, problems);
    return problems == 0 ? kExitOk : kExitProblems;
}

}  // namespace pemiko::cli
