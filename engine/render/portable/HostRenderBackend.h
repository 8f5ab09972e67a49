#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Display.h"

namespace engine {

/// The portable build's display: texture uploads go to the host as they come, and each frame's
/// triangles as one batch at Present (the browser draws them with WebGL2). The output size is
/// whatever the host last said; its points are those pixels.
class HostRenderBackend : public Display {
public:
    HostRenderBackend(int width, int height);

    /// The host's output changed to `width` x `height` pixels.
    void Resize(int width, int height) override;
    Vector2 GameToDisplayPoint(const Vector2& game) const override {
        return {game.x, static_cast<float>(height) - game.y};
    }

    int Width() const override { return width; }
    int Height() const override { return height; }
    TextureId CreateTexture(int width, int height, const uint32_t* rgba) override;
    TextureId CreateTextureFromRows(int width, int height, const PixelRows& rows) override;
    /// The host keeps every upload, to restore its textures when the browser loses its context.
    bool KeepsTexturePixels() const override { return true; }
    void DestroyTexture(TextureId texture) override;
    void Clear(const Color& color) override;
    void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void Present() override;
    bool SavePng(const std::string&) override { return false; }

private:
    int width;
    int height;
    TextureId lastTexture = 0;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<RenderVertex> vertices;
    std::vector<int32_t> indices;
    // Triples of texture, first index, index count.
    std::vector<int32_t> draws;
    std::vector<uint8_t> upload;
    // Textures let go of since the last Present.
    std::vector<int32_t> freed;
};

}  // namespace engine
