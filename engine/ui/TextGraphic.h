#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/GlyphMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/TextLayout.h"

namespace engine {

/// A text label laid out from real glyphs inside its element's rectangle. The layout is rebuilt
/// lazily: after the text or a setting changed, or the rectangle's size did, at the next query or
/// draw. Its mesh can be read, edited and written back; edits are drawn until the next rebuild.
class TextGraphic : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// Canvas units.
    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float canvasUnits);
    void SetBold(bool value);
    void SetItalic(bool value);
    HorizontalAlignment Horizontal() const { return settings.horizontal; }
    VerticalAlignment Vertical() const { return settings.vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void SetWordWrap(bool value);
    /// Shrinks the text until it fits the rectangle instead of running out of it, but not below
    /// `floorSize` (canvas units); what does not fit at the floor is cut with an ellipsis.
    void SetShrinkToFit(bool value, float floorSize);
    /// While not empty, a shrinking label takes the size at which this text would fit (a
    /// typewriter's whole sentence), so that it does not shrink again as the text grows.
    void SetFitText(std::string_view value);
    /// The base font size the text was laid out at (canvas units): FontSize() unless it shrank.
    float FittedFontSize();
    /// True when the shown text ends early in an ellipsis.
    bool IsCut();
    const TextSettings& Settings() const { return settings; }

    /// Characters of the text, markup excluded (blanks and line breaks included).
    int CharacterCount();
    /// Whether character `index` owns four vertices; false out of range.
    bool IsVisible(int index);
    /// First of the four vertices of character `index`; -1 out of range.
    int VertexIndex(int index);
    /// Character `index` of the layout (markup excluded); a blank one when out of range.
    TextCharacter Character(int index);
    /// Size of the laid-out text (canvas units): widest line, all lines' height.
    Vector2 TextSize();
    int LineCount();

    /// The current mesh (vertex positions in the label's own space, canvas units).
    const GlyphMesh& Mesh();
    /// The current vertex positions; same as Mesh().vertices.
    const std::vector<Vector3>& Vertices() { return Mesh().vertices; }
    /// Writes vertex positions back; they are drawn as written until the next rebuild. Extra
    /// entries are ignored, missing ones keep their position.
    void SetVertices(const std::vector<Vector3>& positions);
    /// Rebuilds the mesh from the text now, dropping vertex edits.
    void ForceMeshUpdate();
    /// How many times the mesh was rebuilt (tests and profiling).
    uint64_t RebuildCount() const { return rebuilds; }

    void Paint(UiPainter& painter, const UiRect& rect) override;

protected:
    TextGraphic(bool markup, std::string_view initialText, float fontSize);

private:
    void MarkDirty() { dirty = true; }
    void EnsureLayout(const UiRect& rect);
    UiRect CurrentRect() const;

    std::string text;
    std::string fitText;
    TextSettings settings;
    TextLayout layout;
    GlyphMesh mesh;
    UiRect laidOutRect{};
    bool dirty = true;
    uint64_t rebuilds = 0;
};

}  // namespace engine
