#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/detail/Mutex.h"

namespace engine {

/// Things waiting for a one-time job (a drawing, a synthesis), oldest first, so that idle time
/// can do the job before the thing is first used. Held weakly: a thing nobody holds any more
/// simply drops out. Safe to use from any thread.
template <class T>
class WeakQueue {
public:
    /// Adds `item`. Entries that are gone or for which `done(entry)` holds are swept whenever the
    /// queue has doubled, since scenes that are built again and again keep adding.
    template <class Done>
    void Push(const std::shared_ptr<T>& item, const Done& done) {
        std::lock_guard<Mutex> lock(mutex);
        if (queue.size() > 2 * sizeAfterSweep + 64) {
            std::erase_if(queue, [&done](const std::weak_ptr<T>& entry) {
                const std::shared_ptr<T> live = entry.lock();
                return !live || done(*live);
            });
            sizeAfterSweep = queue.size();
        }
        queue.push_back(item);
    }

    /// Takes the oldest entry that is still alive and not `done` off the queue, with those
    /// before it; empty when there is none.
    template <class Done>
    std::shared_ptr<T> Pop(const Done& done) {
        std::lock_guard<Mutex> lock(mutex);
        while (!queue.empty()) {
            std::shared_ptr<T> next = queue.front().lock();
            queue.pop_front();
            if (next && !done(*next))
                return next;
        }
        return nullptr;
    }

private:
    Mutex mutex;
    std::deque<std::weak_ptr<T>> queue;
    size_t sizeAfterSweep = 0;
};

}  // namespace engine
