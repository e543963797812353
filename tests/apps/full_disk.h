// A disk that is full for this process: files may grow to `bytes` and no further, so that the
// write that would take one beyond fails (EFBIG, "File too large") as a full disk's does (ENOSPC).
// The signal such a write also raises is ignored while the limit holds.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tiara::app {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

}  // namespace tiara::app
