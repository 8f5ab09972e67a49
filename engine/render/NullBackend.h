#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws nothing; counts what it is given. Tests and benchmarks run the whole render path on it.
class NullBackend : public RenderBackend {
public:
    /// A pretend output of `width` x `height` pixels.
    explicit NullBackend(int width = 540, int height = 960) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    TextureId CreateTexture(int, int, const uint32_t*) override { return ++textureCount; }
    bool NeedsPixels() const override { return false; }
    void Clear(const Color&) override { ++clearCount; }
    void DrawGeometry(TextureId, const RenderVertex*, int, const int*, int indexCount) override {
        ++drawCallCount;
        triangleCount += indexCount / 3;
    }
    void Present() override { ++presentCount; }
    bool SavePng(const std::string&) override { return false; }

    int textureCount = 0;
    int clearCount = 0;
    int presentCount = 0;
    long drawCallCount = 0;
    long triangleCount = 0;

private:
    int width;
    int height;
};

}  // namespace engine
