#include <iostream>
#include <mutex>
#include <thread>

#include "cli/commands.h"
#include "cli/record_options.h"
#include "cli/recorded_workflow.h"
#include "cli/signal_watcher.h"
#include "core/configuration_id.h"
#include "core/data_folder.h"
#include "core/software_info.h"
#include "core/utf8_path.h"
#include "platform/api/backend.h"
#include "platform/api/clock.h"
#include "threads/gesture_listener.h"

namespace pemiko::cli {

namespace {

// Plays the record dialog's part for the listener: its pause option.
class CommandLineRecorder : public ListenerOwner {
public:
    explicit CommandLineRecorder(const RecordOptions& o) : options_(o) {}
    PauseOption pause_option() const override { return options_.pauses; }
    std::string pause_threshold_text() const override { return options_.pause_threshold; }

private:
    const RecordOptions options_;
};

// Records until the stop gesture (with --once) or Ctrl+C, writing each gesture step to standard
// error, and gives the compiled workflow lines.
std::vector<std::string> record_until_done(const RecordOptions& options, SystemInfo& system) {
    SteadyClock clock;
    auto pointer = make_input_synth(clock);
    CommandLineRecorder owner(options);
    std::mutex stderr_mutex;
    const auto say = [&](std::string_view text) {
        std::lock_guard lock(stderr_mutex);
        std::cerr << text << std::endl;
    };
    std::atomic<bool> completed{false};
    ListenerServices services;
    services.clock = &clock;
    services.caps_lock_on = [&] { return system.caps_lock_on(); };
    services.pointer_position = [&] { return pointer->pointer_position(); };
    services.post = [&](Gesture gesture) {
        say(message_text(gesture));
        if (gesture == Gesture::Stop) completed = true;
        return true;
    };
    std::atomic<bool> interrupted{false};
    SignalWatcher watcher([&] { interrupted = true; });
    GestureListener listener(owner, make_global_listener(), services, resolve_data_folders().resources,
                             {.listen_to_key = true,
                              .listen_to_mouse = true,
                              .recording = {.record = true, .record_pauses = true}});
    listener.start();
    say("Start" + SoftwareInfo::instance().start_stop_directions + "; press it 3 more times to stop" +
        (options.once ? "." : ", Ctrl+C to finish."));
    while (!interrupted.load() && !(options.once && completed.load()))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return listener.abort().value_or(std::vector<std::string>{});
}

}  // namespace

int record_command(const std::vector<std::string>& args) {
    RecordOptions options;
    try {
        options = parse_record_options(args);
    } catch (const UsageError& e) {
        return usage_failure("record", e);
    }
    if (options.help) {
        std::cout << kRecordUsage;
        return kExitOk;
    }
    // Ctrl+C ends the recording (and a second one the program) through a watcher thread; the
    // signals must be blocked before the backends start threads of their own.
    block_stop_signals();
    try {
        auto system = make_system_info();
        const std::vector<std::string> lines = record_until_done(options, *system);
        if (lines.empty()) {
            std::cerr << "No actions detected nor recorded." << std::endl;
            return kExitProblems;
        }
        if (options.out) {
            save_recording(path_from_utf8(*options.out), get_system_parameters(*system).configuration_id,
                           lines, options.append);
        } else {
            for (const auto& line : lines) std::cout << line << "\n";
            std::cout.flush();
        }
        return kExitOk;
    } catch (const std::exception& e) {
        std::cerr << "pemiko-cli record: " << e.what() << std::endl;
        return kExitProblems;
    }
}

}  // namespace pemiko::cli
