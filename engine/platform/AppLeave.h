#pragma once

namespace engine {

/// The player asked to leave the app (Back where the game has nothing to go back to). The front
/// end takes the request after a frame and goes as its platform does: the page back in its
/// history, the phone's app closing its screen. Main thread only.
class AppLeave {
public:
    static void Request() { requested = true; }
    /// True once per request.
    static bool Take() {
        const bool was = requested;
        requested = false;
        return was;
    }

private:
    static inline bool requested = false;
};

}  // namespace engine
