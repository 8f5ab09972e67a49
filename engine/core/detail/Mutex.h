#pragma once

#include <mutex>

namespace engine {

#if TILTSTREAK_SINGLE_THREADED
/// The wasm build runs on one thread and its C++ library has no std::mutex: nothing to exclude.
class Mutex {
public:
    void lock() {}
    void unlock() {}
    bool try_lock() { return true; }
};
#else
/// A lock for state that the frame thread shares with a warm-up thread.
using Mutex = std::mutex;
#endif

}  // namespace engine
