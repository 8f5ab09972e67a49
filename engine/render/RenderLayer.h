#pragma once

namespace engine {

class RenderBackend;

/// Something the render system draws after the world's sprites: the UI canvases, the ad overlay.
/// Layers draw in ascending `order`.
class RenderLayer {
public:
    virtual ~RenderLayer() = default;
    virtual int Order() const = 0;
    virtual void Draw(RenderBackend& backend) = 0;
};

}  // namespace engine
