// The template port's render points (engine/render/detail/Port.h). A port with an image renderer
// makes it here; the display the player sees is a RenderBackend the port's program passes to the
// engine. This stub has no image renderer.

#include "engine/platform/Log.h"
#include "engine/render/detail/Port.h"

namespace engine {

std::unique_ptr<RenderBackend> ImageBackend::Make(int, int) {
    Log::Error("Render: this port has no image renderer");
    return nullptr;
}

bool ImageBackend::PrepareFolder(const std::string&, std::string& problem) {
    problem = "is not used: this port draws no screenshots";
    return false;
}

}  // namespace engine
