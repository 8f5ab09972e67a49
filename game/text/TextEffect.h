#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class RichText;
}

namespace tiltstreak {

/// Moves the vertices of chosen character ranges of the rich text label on its object after all
/// frame hooks. A range is "start:" while open (it reaches to the last character) and
/// "start:end" once closed, end exclusive, in label characters (markup excluded).
class TextEffect : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> textLabel;
    std::vector<std::string> indexs;
    /// The label's vertex positions of this frame, written back after the displacement.
    std::vector<engine::Vector3> vertices;

    /// Opens a range at character `start`.
    void AddStartIndex(int start);
    /// Closes the first open range that starts at `start`, `end` one past its last character.
    void AddEndIndex(int start, int end);
    void ResetIndexs();

    void OnFirstFrame() override;
    void OnLateFrame() override;

protected:
    /// True for an effect that rebuilds the label's mesh every frame before moving it.
    virtual bool RebuildsMesh() const { return false; }
    /// Moves the vertices of the visible character at `c`, whose first vertex is `first`; `t` is
    /// scaled seconds since start.
    virtual void Displace(int c, int first, float t) = 0;
};

}  // namespace tiltstreak
