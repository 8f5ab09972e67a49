/*
 * Holds a label's text and settings and turns them into a glyph mesh on demand. Setters only mark
 * the label dirty; the next query or paint goes through EnsureLayout, which rebuilds the mesh if
 * it is dirty or the rectangle has changed. Queries find the rectangle themselves through
 * CurrentRect, while Paint is handed it. Vertex edits live in the same mesh, so they last until
 * the next rebuild.
 */
#include "engine/ui/TextGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Affine2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiPainter.h"

namespace engine {

namespace {
// Layout floats of one rectangle computed along two paths may differ in the last bits; only a
// real change of the rectangle should drop the mesh (and its edits).
bool SameRect(const UiRect& a, const UiRect& b) {
    constexpr float tolerance = 1e-3f;
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.width - b.width) < tolerance && std::fabs(a.height - b.height) < tolerance;
}
}  // namespace

TextGraphic::TextGraphic(bool markup, std::string_view initialText, float fontSize)
    : text(initialText) {
    settings.markup = markup;
    settings.fontSize = fontSize;
}

void TextGraphic::SetText(std::string_view value) {
    // Setting the same text again keeps the mesh, and with it any vertex edits.
    if (value == text)
        return;
    text.assign(value);
    MarkDirty();
}

void TextGraphic::SetFontSize(float canvasUnits) {
    if (settings.fontSize == canvasUnits)
        return;
    settings.fontSize = canvasUnits;
    MarkDirty();
}

void TextGraphic::SetBold(bool value) {
    if (settings.bold == value)
        return;
    settings.bold = value;
    MarkDirty();
}

void TextGraphic::SetItalic(bool value) {
    if (settings.italic == value)
        return;
    settings.italic = value;
    MarkDirty();
}

void TextGraphic::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (settings.horizontal == horizontal && settings.vertical == vertical)
        return;
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    MarkDirty();
}

void TextGraphic::SetWordWrap(bool value) {
    if (settings.wordWrap == value)
        return;
    settings.wordWrap = value;
    MarkDirty();
}

void TextGraphic::SetShrinkToFit(bool value, float floorSize) {
    if (settings.shrinkToFit == value && settings.minFontSize == floorSize)
        return;
    settings.shrinkToFit = value;
    settings.minFontSize = floorSize;
    MarkDirty();
}

void TextGraphic::SetFitText(std::string_view value) {
    if (value == fitText)
        return;
    fitText.assign(value);
    // Turning shrink-to-fit on later marks the label dirty itself, so a text stored while it is
    // off is still picked up.
    if (settings.shrinkToFit)
        MarkDirty();
}

float TextGraphic::FittedFontSize() {
    // A size of 36 with a fit factor of 0.5 gives 18.
    return settings.fontSize * Mesh().fontScale;
}

bool TextGraphic::IsCut() {
    return Mesh().cut;
}

int TextGraphic::CharacterCount() {
    return static_cast<int>(Mesh().characters.size());
}

bool TextGraphic::IsVisible(int index) {
    const GlyphMesh& m = Mesh();
    return index >= 0 && index < static_cast<int>(m.characters.size()) &&
           m.characters[index].visible;
}

int TextGraphic::VertexIndex(int index) {
    const GlyphMesh& m = Mesh();
    // Only an index out of range gives -1; an invisible character still returns its stored index.
    if (index < 0 || index >= static_cast<int>(m.characters.size()))
        return -1;
    return m.characters[index].vertexIndex;
}

TextCharacter TextGraphic::Character(int index) {
    const GlyphMesh& m = Mesh();
    if (index < 0 || index >= static_cast<int>(m.characters.size()))
        return {};
    return m.characters[index];
}

Vector2 TextGraphic::TextSize() {
    return Mesh().textSize;
}

int TextGraphic::LineCount() {
    return Mesh().lineCount;
}

const GlyphMesh& TextGraphic::Mesh() {
    EnsureLayout(CurrentRect());
    return mesh;
}

void TextGraphic::SetVertices(const std::vector<Vector3>& positions) {
    // Any pending rebuild must happen before the copy, or the next paint would overwrite the new
    // positions.
    EnsureLayout(CurrentRect());
    // Surplus positions are ignored, and a shorter list leaves the remaining vertices as they
    // were.
    const size_t n = std::min(positions.size(), mesh.vertices.size());
    std::copy(positions.begin(), positions.begin() + static_cast<ptrdiff_t>(n),
              mesh.vertices.begin());
}

void TextGraphic::ForceMeshUpdate() {
    // Rebuilds even when nothing changed, which also discards vertex edits.
    dirty = true;
    EnsureLayout(CurrentRect());
}

void TextGraphic::Paint(UiPainter& painter, const UiRect& rect) {
    EnsureLayout(rect);
    const Color own = DrawnColor();
    const int quads = mesh.QuadCount();
    for (int q = 0; q < quads; ++q) {
        Color color = own;
        if (mesh.hasColor[q] != 0) {
            const Color& markup = mesh.colors[q];
            // A markup colour replaces the label's colour and button tint but still fades with
            // them: markup alpha 1 and own alpha 0.5 draw at 0.5.
            color = {markup.r, markup.g, markup.b, markup.a * own.a};
        }
        // Quad q owns four vertices from q * 4, so quad 2 starts at vertex 8; the atlas is looked
        // up per quad.
        painter.GlyphQuad(*mesh.atlases[q], &mesh.vertices[q * 4], &mesh.uvs[q * 4], color);
    }
}

void TextGraphic::EnsureLayout(const UiRect& rect) {
    if (!dirty && SameRect(rect, laidOutRect))
        return;
    layout.Build(text, settings, rect, mesh, fitText);
    // Stored only on a rebuild, so small drifts are measured against the rectangle the mesh was
    // built for and cannot add up unnoticed.
    laidOutRect = rect;
    dirty = false;
    ++rebuilds;
}

UiRect TextGraphic::CurrentRect() const {
    UiRect rect;
    Affine2D toCanvas;
    RectTransform::ResolveInCanvas(Object(), rect, toCanvas);
    return rect;
}

}  // namespace engine
