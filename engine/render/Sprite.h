#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

/// A picture drawn by the game's own code: shared, immutable RGBA pixels plus how many of them make
/// one world unit. The pivot is the centre. Copies share the pixels and the id.
class Sprite {
public:
    /// An empty sprite: draws nothing.
    Sprite() = default;
    /// `rgba` holds width x height pixels packed 0xRRGGBBAA (straight alpha), rows from the top.
    Sprite(int width, int height, std::vector<uint32_t> rgba, float pixelsPerUnit = 100.0f,
           std::string name = {});

    bool IsValid() const { return data != nullptr; }
    explicit operator bool() const { return IsValid(); }

    /// Size in pixels.
    int Width() const;
    int Height() const;
    /// Pixels per world unit.
    float PixelsPerUnit() const;
    /// Size in world units (pixels / pixels per unit).
    Vector2 WorldSize() const;
    /// Unique per pixel set, shared by copies; 0 for an empty sprite. Textures are cached by it.
    uint64_t Id() const;
    const std::string& Name() const;
    /// Width x height packed pixels, rows from the top; empty for an empty sprite.
    const std::vector<uint32_t>& Pixels() const;
    /// The pixel at (x, y) in pixels from the top-left; 0 (transparent) outside.
    uint32_t PixelAt(int x, int y) const;

    bool operator==(const Sprite& other) const { return Id() == other.Id(); }

private:
    struct Data {
        int width = 0;
        int height = 0;
        float pixelsPerUnit = 100.0f;
        uint64_t id = 0;
        std::string name;
        std::vector<uint32_t> rgba;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace engine
