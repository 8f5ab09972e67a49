/*
 * Turns down image rendering: Make logs an error and returns null, and PrepareFolder returns false
 * with the reason in `problem`.
 */
#include "engine/render/ImageBackend.h"

#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<RenderBackend> ImageBackend::Make(int, int) {
    Log::Error("Render: this build has no image renderer; no screenshots are drawn");
    return nullptr;
}

bool ImageBackend::PrepareFolder(const std::string&, std::string& problem) {
    problem = "is not used: this build draws no screenshots";
    return false;
}

}  // namespace engine
