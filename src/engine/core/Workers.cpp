/*
 * Runs each job on its own thread, kept in a locked list until a later Start clears it away or
 * StopAll joins it.
 */
#include "engine/core/Workers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace Engine::Workers {
namespace {

struct Worker {
    std::atomic<bool> isDone = false;
    // Declared last so that it is destroyed, and thereby joined, before the flag that its thread
    // writes.
    std::jthread thread;
};

struct Pool {
    std::mutex mutex;
    std::list<Worker> workers;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Start(Job job) {
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    // Removal joins the thread, which is brief because the flag is the last thing it sets.
    pool.workers.remove_if([](const Worker& worker) { return worker.isDone.load(); });
    Worker& worker = pool.workers.emplace_back();
    // The reference to the flag stays valid because list nodes do not move, even when StopAll
    // swaps the lists.
    worker.thread = std::jthread([&isDone = worker.isDone, job = std::move(job)](std::stop_token stop) {
        try {
            job(std::move(stop));
        } catch (...) {
            Log::CurrentException("Worker");
        }
        isDone = true;
    });
}

void StopAll() {
    Pool& pool = ThePool();
    // A job may start another while it ends, so the lock is not held while waiting.
    for (;;) {
        std::list<Worker> ending;
        {
            const std::scoped_lock lock(pool.mutex);
            ending.swap(pool.workers);
        }
        if (ending.empty()) {
            return;
        }
        // All are asked to stop before `ending` goes out of scope and joins them, so they wind
        // down side by side.
        for (Worker& worker : ending) {
            worker.thread.request_stop();
        }
    }
}

bool Sleep(const std::stop_token& stop, double seconds) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so only the time limit or the stop token ends the wait, not a
    // spurious wake-up.
    std::condition_variable_any().wait_for(lock, stop, std::chrono::duration<double>(seconds), [] { return false; });
    return !stop.stop_requested();
}

}  // namespace Engine::Workers
