/*
 * Lets minizip read a ZIP archive from a string in memory, with file callbacks that treat the
 * string as a read-only file. The constructor moves the bytes into State and passes their address
 * as the opaque pointer. Each stream that minizip opens is then a cursor over those same bytes.
 * State owns both the bytes and the unzFile, and the destructor closes the handle. Entries are
 * looked up without regard to case and read in 64 KiB chunks.
 */
#include "zip_archive.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace pemiko {

namespace {

// minizip's file functions over a byte string.
struct MemoryStream {
    const std::string* bytes = nullptr;
    ZPOS64_T position = 0;
};

voidpf ZCALLBACK memory_open(voidpf opaque, const void*, int mode) {
    // Any mode other than plain reading fails, so minizip never gets a writable stream.
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    return new MemoryStream{static_cast<const std::string*>(opaque), 0};
}

uLong ZCALLBACK memory_read(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* s = static_cast<MemoryStream*>(stream);
    // A read near or past the end returns fewer bytes, down to 0, rather than failing.
    const ZPOS64_T left = s->bytes->size() > s->position ? s->bytes->size() - s->position : 0;
    const uLong count = static_cast<uLong>(std::min<ZPOS64_T>(left, size));
    std::memcpy(buffer, s->bytes->data() + s->position, count);
    s->position += count;
    return count;
}

uLong ZCALLBACK memory_write(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK memory_tell(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->position; }

long ZCALLBACK memory_seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* s = static_cast<MemoryStream*>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = s->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = s->bytes->size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
    // Seeks past the end are refused. base never exceeds the size, so the subtraction cannot wrap
    // and base + offset stays within the bytes.
    if (offset > s->bytes->size() - base) return -1;
    s->position = base + offset;
    return 0;
}

int ZCALLBACK memory_close(voidpf, voidpf stream) {
    delete static_cast<MemoryStream*>(stream);
    return 0;
}

// No error is ever reported; the end of the data shows as a short read.
int ZCALLBACK memory_error(voidpf, voidpf) { return 0; }

// Package part names compare without regard to case.
constexpr int case_insensitive = 2;

}  // namespace

struct ZipArchive::State {
    std::string bytes;
    unzFile file = nullptr;
};

ZipArchive::ZipArchive(std::string bytes) : state_(std::make_unique<State>()) {
    // The bytes must be in State before the callbacks are built, because their address is the
    // opaque pointer every stream reads from. memory_open ignores the file name.
    state_->bytes = std::move(bytes);
    zlib_filefunc64_def functions{memory_open, memory_read,  memory_write, memory_tell,
                                  memory_seek, memory_close, memory_error, &state_->bytes};
    state_->file = unzOpen2_64("", &functions);
    if (!state_->file) throw std::runtime_error("not a ZIP archive");
}

ZipArchive::~ZipArchive() {
    if (state_->file) unzClose(state_->file);
}

bool ZipArchive::has_entry(const std::string& name) const {
    return unzLocateFile(state_->file, name.c_str(), case_insensitive) == UNZ_OK;
}

void ZipArchive::read_entry(const std::string& name, const std::function<void(std::string_view)>& chunk) const {
    if (unzLocateFile(state_->file, name.c_str(), case_insensitive) != UNZ_OK) throw std::runtime_error("missing " + name);
    if (unzOpenCurrentFile(state_->file) != UNZ_OK) throw std::runtime_error("cannot open " + name);
    std::vector<char> buffer(64 * 1024);
    int count = 0;
    try {
        while ((count = unzReadCurrentFile(state_->file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
            chunk(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    } catch (...) {
        unzCloseCurrentFile(state_->file);
        throw;
    }
    // A damaged entry ends in a negative count; a wrong checksum shows when it is closed.
    const int closed = unzCloseCurrentFile(state_->file);
    if (count < 0 || closed != UNZ_OK) throw std::runtime_error("damaged " + name);
}

}  // namespace pemiko
