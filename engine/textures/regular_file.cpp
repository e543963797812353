/*
 * Reads regular files up to a byte bound and turns failures into short texts. The path is opened
 * first and then examined through its descriptor, so the file whose kind is checked is the one
 * read. Whole-file reads ask the bounded read for one byte more than allowed, and the length that
 * comes back decides.
 */
#include "engine/textures/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tiara {
namespace {

// Closes the descriptor it holds.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Error reason(int error_number) {
    if (error_number == ENOENT) return Error("does not exist");
    return Error(std::string("cannot be read (") + std::strerror(error_number) + ")");
}

}  // namespace

Result<Bytes> read_file_start(const std::string& path, std::size_t max_bytes) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer; it is refused below instead.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return reason(errno);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return reason(errno);
    if (S_ISDIR(status.st_mode)) return Error("is a folder, not a file");
    if (!S_ISREG(status.st_mode)) return Error("is not a regular file");

    // The size is only a guess at the start: the file may change while it is read.
    Bytes bytes(std::min(max_bytes, static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 1));
    std::size_t filled = 0;
    while (filled < max_bytes) {
        // With room under max_bytes, the buffer starts one byte past the reported size: a steady
        // 100-byte file fills 100 of 101, and the next read returns 0 without growing it. That
        // byte also keeps doubling from starting at zero.
        if (filled == bytes.size()) bytes.resize(std::min(max_bytes, bytes.size() * 2));
        const ssize_t got = read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return reason(errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

Result<Bytes> read_whole_file(const std::string& path, std::size_t limit) {
    return whole_within(read_file_start(path, limit + 1), limit);
}

Result<Bytes> whole_within(Result<Bytes> start, std::size_t limit) {
    // A failed start keeps its own message, since the size is looked at only on success.
    if (start && start->size() > limit) return Error("is larger than " + size_text(limit));
    return start;
}

std::string size_text(std::size_t bytes) {
    constexpr std::size_t kib = 1024, mib = 1024 * 1024;
    // Only exact multiples take a larger unit: 2048 gives "2 KiB", 1536 stays "1536 bytes".
    if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
    if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace tiara
