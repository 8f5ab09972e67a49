#pragma once

namespace engine {

/// The size of the game's output in pixels (the window's drawable area, or the headless
/// renderer's image). Cameras and canvases map to it.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    /// Set by the app when the window or the headless renderer is (re)sized.
    static void SetSize(int widthPixels, int heightPixels) {
        width = widthPixels;
        height = heightPixels;
    }

private:
    // A portrait phone until the app says otherwise.
    static inline int width = 540;
    static inline int height = 960;
};

}  // namespace engine
