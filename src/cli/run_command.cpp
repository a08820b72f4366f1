// `pemiko-cli run`: replays a workflow for real, or in virtual time with --dry-run.

#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/dry_run_output.h"
#include "cli/run_arguments.h"
#include "cli/signal_watcher.h"
#include "cli/workflow_input.h"
#include "core/block_structure.h"
#include "core/key_names.h"
#include "platform/api/backend.h"
#include "platform/api/clock.h"
#include "platform/trace/trace_input_synth.h"
#include "threads/variable_sources.h"

namespace pemiko::cli {

namespace {

std::shared_ptr<SystemInfo> system_info_if_available() {
    try {
        return std::shared_ptr<SystemInfo>(make_system_info());
    } catch (const std::exception&) {
        return nullptr;
    }
}

int exit_status_of(const std::optional<RunOutcome>& result) {
    if (!result) return kExitInterrupted;
    return *result == RunOutcome::Completed ? kExitOk : kExitFailSafe;
}

int dry_run(const RunArguments& args, const std::vector<std::string>& lines) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    synth.set_fail_safe(true);
    const double run_start = clock.now();
    synth.set_sink([&](const TraceEvent& e) { std::cout << dry_run_line(e, run_start) << '\n'; });
    Interpreter interpreter(synth, clock, args.options, platform_variable_sources(system_info_if_available()),
                            special_key_names_to_release());
    std::optional<RunOutcome> result;
    try {
        // The virtual clock belongs to the run's thread: a signal only stops the walk.
        SignalWatcher watcher([&] { interpreter.stop(); });
        result = interpreter.run(lines);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "pemiko-cli run: the run stopped: " << e.what() << "\n";
        return kExitUsage;
    }
    if (result)
        std::cout << dry_run_result_line(clock.now(), std::string(message_text(*result)), run_start) << '\n';
    std::cout.flush();
    return exit_status_of(result);
}

int real_run(const RunArguments& args, const std::vector<std::string>& lines) {
    SteadyClock clock;
    std::unique_ptr<InputSynth> synth;
    try {
        synth = make_input_synth(clock);
    } catch (const std::exception& e) {
        std::cerr << "pemiko-cli run: " << e.what()
                  << " Run it inside a desktop session, or use --dry-run.\n";
        return kExitUsage;
    }
    synth->set_fail_safe(true);
    Interpreter interpreter(*synth, clock, args.options,
                            platform_variable_sources(system_info_if_available()),
                            special_key_names_to_release());
    std::optional<RunOutcome> result;
    bool interrupted = false;
    try {
        SignalWatcher watcher([&] { interpreter.abort(); });
        result = interpreter.run(lines);
        interrupted = watcher.signalled();
    } catch (const std::exception& e) {
        try {
            interpreter.abort();
        } catch (const std::exception&) {
            // The backend is gone; there is nothing left to release.
        }
        std::cerr << "pemiko-cli run: the run stopped: " << e.what() << "\n";
        return kExitUsage;
    }
    if (!result || interrupted || *result == RunOutcome::FailSafe) {
        // Release again now that the worker is idle: a chord that was under way during the first
        // release has let go by now, but a key it pressed must not stay down.
        interpreter.abort();
    } else {
        // As the window does when a run ends: nothing the workflow pressed stays down.
        interpreter.release_what_the_run_holds();
    }
    if (!result) {
        std::cerr << "pemiko-cli run: interrupted; held keys and the left button were released.\n";
        return kExitInterrupted;
    }
    std::cout << message_text(*result) << std::endl;
    return exit_status_of(result);
}

}  // namespace

int run_command(const std::vector<std::string>& raw_args) {
    RunArguments args;
    WorkflowInput input;
    try {
        args = parse_run_arguments(raw_args);
        if (args.help) {
            std::cout << run_help();
            return kExitOk;
        }
        input = read_workflow_input(args.file);
        if (const auto deep = block_structure_of(input.lines).too_deep)
            throw std::runtime_error(too_deep_message(input.first_line_number + *deep));
    } catch (const std::exception& e) {
        return usage_failure("run", e);
    }
    // Only now: Ctrl+C must still end a read that takes long. No thread has started yet.
    block_stop_signals();
    return args.dry_run ? dry_run(args, input.lines) : real_run(args, input.lines);
}

}  // namespace pemiko::cli
