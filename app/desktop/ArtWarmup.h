#pragma once

#include <atomic>
#include <thread>

namespace tiltstreak {

/// Draws the art and synthesises the sounds that are still waiting for their first use on a
/// thread of their own, once the first frame is out: the window shows at once, and a page or a
/// run opened later finds its pictures and sounds ready instead of making them in its frame.
/// Whatever the game needs before the warm-up reaches it is made where it is needed, as without
/// the warm-up. Stops at the next piece when destroyed.
class ArtWarmup {
public:
    ArtWarmup() = default;
    ~ArtWarmup();
    ArtWarmup(const ArtWarmup&) = delete;
    ArtWarmup& operator=(const ArtWarmup&) = delete;

    /// Starts the thread; does nothing when it already ran.
    void Start();

private:
    void Run();

    std::thread worker;
    std::atomic<bool> stop{false};
};

}  // namespace tiltstreak
