#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hk {

/// A few threads that run jobs in the background. Jobs that have not begun when the pool is destroyed never run.
class WorkerPool {
public:
    explicit WorkerPool(unsigned count);
    ~WorkerPool();

    /// An urgent job goes before all that are waiting.
    void Post(std::function<void()> job, bool urgent);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool closing = false;
    std::vector<std::jthread> threads;
};

} // namespace hk
