#pragma once
// Runs pemiko-cli as a child process and collects its output and exit status.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pemiko::testing {

inline std::string cli_path() { return std::string(PEMIKO_BIN_DIR) + "/pemiko-cli"; }

struct CliProcess {
    pid_t pid = -1;
    int out_fd = -1;
    int err_fd = -1;
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal

    explicit CliProcess(const std::vector<std::string>& args) {
        int out_pipe[2], err_pipe[2];
        if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out_pipe[1], 1);
            dup2(err_pipe[1], 2);
            close(out_pipe[0]);
            close(err_pipe[0]);
            std::vector<char*> argv;
            std::string path = cli_path();
            argv.push_back(path.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(out_pipe[1]);
        close(err_pipe[1]);
        out_fd = out_pipe[0];
        err_fd = err_pipe[0];
    }

    // Reads until stdout holds `lines` line breaks or the process closes it.
    void read_lines(std::size_t lines) {
        auto count = [&] { return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')); };
        while (count() < lines && pump(5000)) {
        }
    }

    // Reads until standard error holds `text` or the process closes its output.
    bool read_until_error_holds(const std::string& text) {
        while (err.find(text) == std::string::npos && pump(5000)) {
        }
        return err.find(text) != std::string::npos;
    }
    int wait() {
        while (pump(5000)) {
        }
        int raw = 0;
        waitpid(pid, &raw, 0);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status;
    }
    // As wait(), but a process that hangs is killed after `seconds` (status 128 + SIGKILL), so
    // that a hang fails the test instead of stalling the suite.
    int wait_at_most(int seconds) {
        for (int tenths = 0; tenths < 10 * seconds; ++tenths) {
            pump(100);
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid) {
                while (pump(1000)) {
                }
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                return status;
            }
        }
        kill(pid, SIGKILL);
        return wait();
    }

    void signal(int sig) { kill(pid, sig); }

private:
    // One round of reading; false once both pipes are closed or nothing came in time.
    bool pump(int timeout_ms) {
        pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
        int open_fds = (out_fd >= 0) + (err_fd >= 0);
        if (open_fds == 0) return false;
        if (poll(fds, 2, timeout_ms) <= 0) return false;
        char buf[4096];
        for (int i = 0; i < 2; ++i) {
            int& fd = i == 0 ? out_fd : err_fd;
            if (fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) {
                close(fd);
                fd = -1;
            } else {
                (i == 0 ? out : err).append(buf, static_cast<std::size_t>(n));
            }
        }
        return true;
    }
};

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

inline CliResult run_cli(const std::vector<std::string>& args) {
    CliProcess p(args);
    p.wait_at_most(120);
    return {p.status, p.out, p.err};
}

// A workflow file in a fresh temporary folder; `name` may start with folders of its own.
inline std::string write_workflow(const std::string& name, const std::string& content) {
    const auto dir = std::filesystem::temp_directory_path() / ("pemiko-e2e-" + std::to_string(getpid()));
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

}  // namespace pemiko::testing
