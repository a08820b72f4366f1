/*
 * Replaces a file's content so that readers see either the old bytes or the new ones. The bytes go
 * into a new temporary file beside the resolved target, are flushed to disk, and the temporary
 * file is renamed over the target; then the folder is synced. TempFile owns the descriptor and the
 * name, and deletes the file on any throw before commit.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/atomic_file.h"
#include "core/os/file_error_text.h"
#include "core/os/temp_file_name.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

std::string describe(const fs::path& path, const std::string& what, int err) {
    return file_error_text(path, what, std::strerror(err));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TempFile {
public:
    TempFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    int fd() const { return fd_; }
    const fs::path& path() const { return path_; }
    // The descriptor is set to -1 so that the destructor does not close it a second time; the
    // caller checks the result, since close can report a failed write.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void commit() { committed_ = true; }

private:
    int fd_;
    fs::path path_;
    bool committed_ = false;
};

TempFile create_temp_beside(const fs::path& target) {
    // Each attempt takes a fresh name from the counter and the random part. O_EXCL makes open fail
    // with EEXIST rather than reuse an existing file, so only a name clash leads to another try,
    // up to 100.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = temp_file_beside(target, static_cast<unsigned long>(::getpid()));
        // 0666 lets the umask decide, as for any file the program creates.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return TempFile(fd, temp);
        if (errno != EEXIST) {
            throw FileError(target, describe(target, "Could not save", errno) +
                                        " Check that the folder exists and that you may write to it.");
        }
    }
    throw FileError(target, describe(target, "Could not save", EEXIST));
}

void sync_folder_of(const fs::path& target) {
    // Makes the rename itself durable; a failure here cannot undo the completed write.
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// kill with signal 0 only tests the process: success, or EPERM (it exists but belongs to someone
// else), means it runs; a pid of 0 or above INT32_MAX counts as ended.
bool process_runs(unsigned long pid) {
    if (pid == 0 || pid > static_cast<unsigned long>(INT32_MAX)) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

void write_file_atomically(const fs::path& link_or_file, std::string_view bytes) {
    const fs::path target = save_target_of(link_or_file);
    // Temporary files left by ended processes are cleared before a new one is made; those of live
    // writers are kept.
    remove_stale_temp_files(target.parent_path(), process_runs);
    TempFile temp = create_temp_beside(target);
    const auto fail = [&](int err) -> void {
        throw FileError(target, describe(target, "Could not save", err) +
                                    " The previous content of the file was kept; free some disk space or "
                                    "check the permissions, then try again.");
    };

    // Keep the permissions of the file being replaced.
    struct stat old_stat {};
    // When stat fails, as for a new file, the temporary file keeps its umask-based mode.
    if (::stat(target.c_str(), &old_stat) == 0) ::fchmod(temp.fd(), old_stat.st_mode & 07777);

    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop advances by the count written; EINTR
        // repeats the same call.
        const ssize_t written = ::write(temp.fd(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // fsync before rename puts the new content on disk before the name points to it.
    if (::fsync(temp.fd()) != 0) fail(errno);
    if (temp.close() != 0) fail(errno);
    if (::rename(temp.path().c_str(), target.c_str()) != 0) fail(errno);
    // Committed only after the rename succeeds; until then the destructor unlinks the temporary
    // file.
    temp.commit();
    sync_folder_of(target);
}

}  // namespace pemiko
