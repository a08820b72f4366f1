// Typing and clicking rates of the X11 backend next to xdotool's, measured into a real window:
// the time runs from the first synthetic event until the window has received everything. Typing
// is measured twice: in this process, and as `pemiko-cli run` of a one-line workflow, which is
// timed by the server from the first key press to the last, next to xdotool timed the same way.
// Run it through scripts/bench (it needs an X server with XTest and xdotool on the PATH).

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/backend.h"
#include "platform/api/clock.h"
#include "x11_text_field.h"

extern char** environ;

namespace {

using pemiko::testing::X11TextField;

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Result {
    double seconds = 0;
    bool complete = false;
};

Result measure_typing(X11TextField& field, const std::string& text, const std::function<void()>& type) {
    field.clear();
    const auto t0 = std::chrono::steady_clock::now();
    type();
    field.wait_for_size(text.size(), 30);
    return Result{seconds_since(t0), field.text() == text};
}

Result measure_clicks(X11TextField& field, int clicks, const std::function<void()>& click) {
    const int before = field.button_presses();
    const auto t0 = std::chrono::steady_clock::now();
    click();
    field.wait_for_button_presses(before + clicks, 30);
    return Result{seconds_since(t0), field.button_presses() - before == clicks};
}

// Types `text` as a one-line workflow run by the command line. The program's start and the run's
// start delay are left out: the time is the server's, from the first key press to the last.
Result measure_cli_typing(X11TextField& field, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / "pemiko_bench_workflow.txt";
    std::ofstream(path, std::ios::binary) << "Type:" << text << "\n";
    field.clear();
    run({PEMIKO_CLI_PATH, "run", "--no-pause", "--type-interval", "0", "--mouse-duration", "0",
         path.string()});
    field.wait_for_size(text.size(), 30);
    std::filesystem::remove(path);
    return Result{field.key_press_span_ms() / 1000.0, field.text() == text};
}

// The same span for xdotool.
Result measure_xdotool_span(X11TextField& field, const std::string& text) {
    field.clear();
    run({"xdotool", "type", "--delay", "0", "--", text});
    field.wait_for_size(text.size(), 30);
    return Result{field.key_press_span_ms() / 1000.0, field.text() == text};
}

void report(const char* what, int count, const Result& ours, const Result& theirs) {
    const double our_rate = count / ours.seconds;
    const double their_rate = count / theirs.seconds;
    std::printf("%-8s pemiko %9.0f/s (%s)   xdotool %9.0f/s (%s)   ratio %.1fx\n", what, our_rate,
                ours.complete ? "all arrived" : "INCOMPLETE", their_rate,
                theirs.complete ? "all arrived" : "INCOMPLETE", our_rate / their_rate);
}

}  // namespace

int main() {
    constexpr int kCount = 1000;
    std::string text;
    const std::string alphabet =
        "The quick brown fox jumps over the lazy dog. PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! 0123456789 "
        "~`@#$%^&*()_+-={}[]|\\:;\"'<>,.?/";
    for (int i = 0; i < kCount; ++i) text += alphabet[(i * 7) % alphabet.size()];

    pemiko::SteadyClock clock;
    auto synth = pemiko::make_input_synth(clock);
    synth->set_pause(0);
    X11TextField field(100, 100, 800, 400);
    synth->move_to({400, 300}, 0);

    const Result our_typing = measure_typing(field, text, [&] { synth->type_text(text, 0); });
    const Result their_typing = measure_typing(field, text, [&] {
        run({"xdotool", "type", "--delay", "0", "--", text});
    });
    // The best of three keeps other load on the machine out of the figure.
    Result cli_typing{1e9, true}, their_span{1e9, true};
    for (int i = 0; i < 3; ++i) {
        const Result ours = measure_cli_typing(field, text);
        cli_typing = Result{std::min(cli_typing.seconds, ours.seconds), cli_typing.complete && ours.complete};
        const Result theirs = measure_xdotool_span(field, text);
        their_span =
            Result{std::min(their_span.seconds, theirs.seconds), their_span.complete && theirs.complete};
    }
    const Result our_clicks = measure_clicks(field, kCount, [&] {
        synth->click({400, 300}, 0, pemiko::MouseButton::Left, kCount);
    });
    const Result their_clicks = measure_clicks(field, kCount, [&] {
        run({"xdotool", "click", "--repeat", std::to_string(kCount), "--delay", "0", "1"});
    });

    std::printf("%d characters and %d clicks into one window\n", kCount, kCount);
    report("typing", kCount, our_typing, their_typing);
    report("cli run", kCount, cli_typing, their_span);  // first to last key press
    report("clicks", kCount, our_clicks, their_clicks);
    return our_typing.complete && cli_typing.complete && our_clicks.complete ? 0 : 1;
}
