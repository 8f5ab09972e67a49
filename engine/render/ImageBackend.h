#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

/// A backend that draws what a player would see into an image in memory and writes it as PNG
/// screenshots (the desktop's SDL software renderer).
class ImageBackend {
public:
    /// An image of `width` x `height` pixels; null, after a log line, in a build without one
    /// (the portable build draws through its host only).
    static std::unique_ptr<RenderBackend> Make(int width, int height);
    /// Makes the folder screenshots are written to; false, with `problem` worded to follow its
    /// name ("is not a folder", "cannot be made: ..."), when it cannot be used, or in a build
    /// that draws no screenshots.
    static bool PrepareFolder(const std::string& folder, std::string& problem);
};

}  // namespace engine
