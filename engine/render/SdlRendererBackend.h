#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/TriangleClipper.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

/// Frees an SDL object of any of the kinds the backends hold.
struct SdlFree {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

/// The drawing shared by the backends built on an SDL renderer (the window and the software
/// surface): textures, clearing and geometry with straight-alpha blending.
class SdlRendererBackend : public RenderBackend {
public:
    ~SdlRendererBackend() override;

    TextureId CreateTexture(int width, int height, const uint32_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(const Color& color) override;
    /// Texture coordinates are 0..1 across the texture.
    void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void Present() override;

protected:
    SdlRendererBackend() = default;
    void Adopt(SDL_Renderer* created);
    SDL_Renderer* Native() const { return renderer.get(); }
    /// Frees the textures and the renderer; subclasses call it before freeing what it draws on.
    void ReleaseRenderer();

private:
    std::unique_ptr<SDL_Renderer, SdlFree> renderer;
    std::vector<std::unique_ptr<SDL_Texture, SdlFree>> textures;
    std::vector<SDL_Vertex> scratch;
    TriangleClipper clipper;
};

}  // namespace engine
