/*
 * Replaces a file's content on Windows: the bytes go into a newly created temporary file beside
 * the resolved target, are flushed, and the file is moved over the target with a write-through
 * replace. TempFile owns the handle and deletes the file unless commit follows the move. Every
 * failure becomes a FileError carrying the system's own message text.
 */
#include <windows.h>

#include <string>

#include "core/atomic_file.h"
#include "core/os/file_error_text.h"
#include "core/os/temp_file_name.h"
#include "core/utf8.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

// FormatMessageW allocates the buffer. The trailing CR, LF, dots and blanks are cut because
// file_error_text adds its own final dot. When no message text comes back, the result is "error
// <number>" instead.
std::string system_message(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string units(text, text + n);
    LocalFree(text);
    while (!units.empty() &&
           (units.back() == u'\r' || units.back() == u'\n' || units.back() == u'.' || units.back() == u' '))
        units.pop_back();
    return units.empty() ? "error " + std::to_string(error) : utf8_from_utf16(units);
}

[[noreturn]] void fail(const fs::path& target, DWORD error, const char* advice) {
    throw FileError(target, file_error_text(target, "Could not save", system_message(error)) + advice);
}

constexpr const char* kKeptAdvice =
    " The previous content of the file was kept; free some disk space or check the permissions, then try "
    "again.";

// Removes the temporary file unless it became the target.
class TempFile {
public:
    TempFile(HANDLE handle, fs::path path) : handle_(handle), path_(std::move(path)) {}
    ~TempFile() {
        close();
        if (!committed_) DeleteFileW(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    HANDLE handle() const { return handle_; }
    const fs::path& path() const { return path_; }
    // A handle that is already closed counts as success, so the destructor may call close again
    // after an explicit close.
    bool close() {
        const bool ok = handle_ == INVALID_HANDLE_VALUE || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }
    void commit() { committed_ = true; }

private:
    HANDLE handle_;
    fs::path path_;
    bool committed_ = false;
};

TempFile create_temp_beside(const fs::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = temp_file_beside(target, GetCurrentProcessId());
        // CREATE_NEW fails when the name exists, and share mode 0 keeps others from opening the
        // file meanwhile; only a name clash leads to another attempt, up to 100.
        const HANDLE h =
            CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) return TempFile(h, temp);
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            fail(target, error, " Check that the folder exists and that you may write to it.");
    }
    fail(target, ERROR_FILE_EXISTS, "");
}

bool process_runs(unsigned long pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // A process that exists but may not be queried counts as running, so its temporary files stay.
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool runs = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return runs;
}

}  // namespace

void write_file_atomically(const fs::path& link_or_file, std::string_view bytes) {
    const fs::path target = save_target_of(link_or_file);
    remove_stale_temp_files(target.parent_path(), process_runs);
    TempFile temp = create_temp_beside(target);
    for (std::string_view rest = bytes; !rest.empty();) {
        // WriteFile takes a DWORD count, so the bytes go in pieces of at most 2^30. For example,
        // 3.5 GiB takes four calls, each advancing by the count actually written.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(temp.handle(), rest.data(), chunk, &written, nullptr))
            fail(target, GetLastError(), kKeptAdvice);
        rest.remove_prefix(written);
    }
    if (!FlushFileBuffers(temp.handle()) || !temp.close()) fail(target, GetLastError(), kKeptAdvice);
    // Replaces the target in one step; write-through returns only once the move is on disk.
    if (!MoveFileExW(temp.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(target, GetLastError(), kKeptAdvice);
    // Committed only after the move, so any earlier throw leaves the destructor to delete the
    // temporary file.
    temp.commit();
}

}  // namespace pemiko
