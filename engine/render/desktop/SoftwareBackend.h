#pragma once

#include <string>

#include "engine/render/desktop/SdlRendererBackend.h"

namespace engine {

/// SDL's software renderer drawing into an in-memory image of a fixed size: needs no video driver,
/// and writes PNG screenshots of what a player would see. When the image cannot be made (a log
/// line says why) it draws nothing and writes no screenshot.
class SoftwareBackend : public SdlRendererBackend {
public:
    /// An image of `width` x `height` pixels.
    SoftwareBackend(int width, int height);
    ~SoftwareBackend() override;

    int Width() const override { return width; }
    int Height() const override { return height; }
    bool SavePng(const std::string& path) override;
    /// The drawn pixel at (x, y), pixels from the top-left; transparent outside.
    Color PixelAt(int x, int y) const;

private:
    int width;
    int height;
    std::unique_ptr<SDL_Surface, SdlFree> surface;
};

}  // namespace engine
