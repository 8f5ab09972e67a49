/*
 * Supplies the desktop side of ImageBackend: images are drawn by a new SoftwareBackend the caller
 * owns, and folders are made through DataFiles.
 */
#include "engine/render/ImageBackend.h"

#include "engine/platform/DataFiles.h"
#include "engine/render/desktop/SoftwareBackend.h"

namespace engine {

std::unique_ptr<RenderBackend> ImageBackend::Make(int width, int height) {
    return std::make_unique<SoftwareBackend>(width, height);
}

bool ImageBackend::PrepareFolder(const std::string& folder, std::string& problem) {
    return DataFiles::MakeFolder(folder, problem);
}

}  // namespace engine
