/*
 * Implements textures, clearing and triangle drawing on an SDL renderer that a subclass creates
 * and passes to Adopt. Texture ids index a vector of owned SDL textures, and geometry goes through
 * the clipper when needed, then into a reused SDL vertex buffer. Output size comes from the
 * subclass through Width and Height. A subclass has to call ReleaseRenderer before it frees the
 * window or surface being drawn on.
 */
#include "engine/render/SdlRendererBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) {
        // Clamping comes first because converting an out-of-range float to a byte is undefined.
        // Adding 0.5 rounds to nearest: 0.5 gives 128.0 and so 128, while 1.0 gives 255.5 and so
        // 255.
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

void SdlFree::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlFree::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlFree::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlRendererBackend::~SdlRendererBackend() {
    // A second call after the subclass's own finds no textures and a null renderer, so it does
    // nothing.
    ReleaseRenderer();
}

void SdlRendererBackend::Adopt(SDL_Renderer* created) {
    renderer.reset(created);
    // Straight alpha: out = src * a + dst * (1 - a).
    SDL_SetRenderDrawBlendMode(created, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::ReleaseRenderer() {
    // Textures go first: destroying an SDL renderer also frees its textures, and the owning
    // pointers would then free them again.
    textures.clear();
    renderer.reset();
}

TextureId SdlRendererBackend::CreateTexture(int width, int height, const uint32_t* rgba) {
    // RGBA8888 is a packed 0xRRGGBBAA word per pixel, the layout sprites keep.
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error(std::string("Render: cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures.emplace_back(texture);
    // Ids are slot plus one, so the first texture, in slot 0, gets id 1 and 0 stays free to mean
    // failure or no texture.
    return static_cast<TextureId>(textures.size());
}

void SdlRendererBackend::DestroyTexture(TextureId texture) {
    // The slot stays so that later ids keep their place; drawing with it then draws untextured.
    if (texture > 0 && texture <= textures.size())
        textures[texture - 1].reset();
}

void SdlRendererBackend::Clear(const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer.get());
}

void SdlRendererBackend::DrawGeometry(TextureId texture, const RenderVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != 0 && texture <= textures.size())
        sdlTexture = textures[texture - 1].get();
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    // The caller's arrays are used untouched when every vertex is inside the output. Otherwise the
    // pointers are redirected to the clipper's own buffers, which must stay unchanged until the
    // draw call below; an empty result means nothing is left to draw.
    if (!TriangleClipper::AllInside(vertices, vertexCount, width, height)) {
        clipper.Clip(vertices, indices, indexCount, width, height);
        if (clipper.Indices().empty())
            return;
        vertices = clipper.Vertices().data();
        vertexCount = static_cast<int>(clipper.Vertices().size());
        indices = clipper.Indices().data();
        indexCount = static_cast<int>(clipper.Indices().size());
    }
    // A member buffer keeps its capacity between calls, so most draws need no allocation once it
    // has grown.
    scratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const RenderVertex& v = vertices[i];
        scratch[i] = SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {v.u, v.v}};
    }
    // A failed draw is logged and dropped; the rest of the frame carries on.
    if (SDL_RenderGeometry(renderer.get(), sdlTexture, scratch.data(), vertexCount, indices,
                           indexCount) != 0) {
        Log::Error(std::string("Render: geometry not drawn: ") + SDL_GetError());
    }
}

void SdlRendererBackend::Present() {
    SDL_RenderPresent(renderer.get());
}

}  // namespace engine
