#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace hk {

/// While it lives, no file of this process can grow, as on a full disk: every write fails and reads still work.
/// With `room`, files may grow up to that many bytes, so that a write can stop halfway.
///
/// The test's own output is kept: where standard output or error is a file, which could not grow either, what goes to
/// it meanwhile (the report of a failure, the game's log) is held back and written out once the disk has room again.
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
    /// An output file's writes, read from a pipe that stands in for it, and written to it at the end.
    class HeldOutput {
    public:
        explicit HeldOutput(int stream) : stream(stream)
        {
            struct stat status {};
            if (fstat(stream, &status) != 0 || !S_ISREG(status.st_mode) || pipe(ends) != 0) {
                return;
            }
            std::fflush(nullptr);
            file = dup(stream);
            dup2(ends[1], stream);
            close(ends[1]);
            reader = std::thread([this] {
                char buffer[4096];
                for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
                    held.append(buffer, count);
                }
            });
        }
        ~HeldOutput()
        {
            if (file < 0) {
                return;
            }
            std::fflush(nullptr);
            // The pipe's last writing end goes, so the reader comes to its end.
            dup2(file, stream);
            close(file);
            reader.join();
            close(ends[0]);
            for (std::size_t at = 0; at < held.size();) {
                const ssize_t count = write(stream, held.data() + at, held.size() - at);
                if (count <= 0) {
                    break;
                }
                at += count;
            }
        }
        HeldOutput(const HeldOutput&) = delete;
        HeldOutput& operator=(const HeldOutput&) = delete;

    private:
        int stream;
        int file = -1;
        int ends[2] = {-1, -1};
        std::string held;
        std::thread reader;
    };

    // Set up before the limit and written out after it is lifted.
    HeldOutput output{STDOUT_FILENO};
    HeldOutput errors{STDERR_FILENO};
    rlimit before{};
    void (*handler)(int);
};

} // namespace hk
