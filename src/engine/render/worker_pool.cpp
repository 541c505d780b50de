/*
 * Posted jobs pass through one deque, guarded by a mutex, to threads that each take the front one
 * and run it unlocked.
 */
#include "engine/render/worker_pool.h"

namespace hk {

WorkerPool::WorkerPool(unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool()
{
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    // The threads are the last member, so they are joined first, while the mutex and the condition
    // still exist.
    wake.notify_all();
}

void WorkerPool::Post(std::function<void()> job, bool urgent)
{
    {
        const std::scoped_lock lock(mutex);
        // Of two waiting urgent jobs, the one posted later runs first.
        jobs.insert(urgent ? jobs.begin() : jobs.end(), std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::Work()
{
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return closing || !jobs.empty(); });
        if (closing) {
            return;
        }
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace hk
