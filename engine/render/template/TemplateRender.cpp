// The template port's render points (engine/render/detail/Port.h): a port opens the screen the
// player sees here, a class that implements Display, and makes its image renderer where it has
// one. This stub has neither, so it runs headless only.

#include "engine/platform/Log.h"
#include "engine/render/detail/Port.h"

namespace engine {

std::unique_ptr<Display> Display::Open(const DisplayDef&, std::string& error) {
    error = "this port has no display";
    return nullptr;
}

std::unique_ptr<RenderBackend> ImageBackend::Make(int, int) {
    Log::Error("Render: this port has no image renderer");
    return nullptr;
}

bool ImageBackend::PrepareFolder(const std::string&, std::string& problem) {
    problem = "is not used: this port draws no screenshots";
    return false;
}

}  // namespace engine
