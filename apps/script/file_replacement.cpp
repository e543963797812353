#include "apps/script/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/message_text.h"

namespace tiara::app {
namespace {

Error cannot_write(const std::string& path, int error_number) {
    return Error("cannot write " + quote_path(path) + ": " + std::strerror(error_number));
}

// Temporary files are told apart by process and by a count within it.
std::atomic<unsigned> temporaries_made{0};

// What goes through stream() reaches the file in blocks and at each flush; the first failing
// write is kept, and nothing more is written after it.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(int fd) : fd_(fd) { setp(block_.data(), block_.data() + block_.size()); }

    // 0 once everything given has been written, else the errno of the first failure.
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override {
        if (!write_out()) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return write_out() ? 0 : -1; }

private:
    bool write_out() {
        for (const char* at = pbase(); at < pptr() && failure_ == 0;) {
            const ssize_t written = write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) failure_ = written < 0 ? errno : EIO;
            else at += written;
        }
        setp(block_.data(), block_.data() + block_.size());
        return failure_ == 0;
    }

    int fd_;
    int failure_ = 0;
    std::array<char, 4096> block_{};
};

}  // namespace

struct FileReplacement::Impl {
    Impl(std::string path, std::string temporary, int fd)
        : path(std::move(path)), temporary(std::move(temporary)), fd(fd), buffer(fd), out(&buffer) {}
    ~Impl() {
        if (fd >= 0) close(fd);
        if (!temporary.empty()) std::remove(temporary.c_str());
    }

    // Everything written reaches the disk; the errno of the first failure, or 0.
    int flush_to_disk() {
        out.flush();
        if (buffer.failure() != 0) return buffer.failure();
        if (fsync(fd) != 0) return errno;
        return 0;
    }
    // Closes the file: the errno of a failure, or 0.
    int close_file() {
        const int closed = close(fd);
        fd = -1;
        return closed == 0 ? 0 : errno;
    }

    std::string path;
    std::string temporary;  // empty once renamed or removed
    int fd;
    FileBuffer buffer;
    std::ostream out;
};

Result<FileReplacement> FileReplacement::begin(const std::string& path) {
    for (int attempt = 0;; ++attempt) {
        const std::string temporary =
            path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(temporaries_made++);
        // A stale file of that name, left by an earlier process of the same id, is never written into.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return FileReplacement(std::make_unique<Impl>(path, temporary, fd));
        if (errno != EEXIST || attempt == 100) return cannot_write(path, errno);
    }
}

FileReplacement::FileReplacement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FileReplacement::~FileReplacement() = default;
FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;

const std::string& FileReplacement::path() const { return impl_->path; }
const std::string& FileReplacement::temporary_path() const { return impl_->temporary; }
std::ostream& FileReplacement::stream() { return impl_->out; }

Result<void> FileReplacement::commit() {
    Impl& file = *impl_;
    int failure = file.flush_to_disk();
    const int closed = file.close_file();
    if (failure == 0) failure = closed;
    if (failure == 0 && std::rename(file.temporary.c_str(), file.path.c_str()) != 0) failure = errno;
    if (failure != 0) std::remove(file.temporary.c_str());
    file.temporary.clear();
    if (failure != 0) return cannot_write(file.path, failure);
    return {};
}

Result<bool> FileReplacement::commit_if_new(const std::string& other) {
    Impl& file = *impl_;
    if (const int failure = file.flush_to_disk(); failure != 0) return cannot_write(other, failure);
    // The name is claimed, empty, only where none exists yet, and the complete file renamed over
    // the claim. (A hard link would need no empty claim, but FAT and some network shares have
    // none.)
    const int claim = open(other.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (claim < 0) {
        if (errno == EEXIST) return false;
        return cannot_write(other, errno);
    }
    close(claim);
    int failure = file.close_file();
    if (failure == 0 && std::rename(file.temporary.c_str(), other.c_str()) != 0) failure = errno;
    if (failure != 0) {
        std::remove(other.c_str());
        std::remove(file.temporary.c_str());
    }
    file.temporary.clear();
    if (failure != 0) return cannot_write(other, failure);
    return true;
}

Result<void> replace_file(const std::string& path, std::string_view bytes) {
    Result<FileReplacement> file = FileReplacement::begin(path);
    if (!file) return file.error();
    file->stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file->commit();
}

}  // namespace tiara::app
