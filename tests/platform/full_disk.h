#pragma once

#include <sys/resource.h>

#include <csignal>

namespace hk {

/// While it lives, no file of this process can grow, as on a full disk: every write fails and reads still work.
/// With `room`, files may grow up to that many bytes, so that a write can stop halfway.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    void (*handler)(int);
};

} // namespace hk
