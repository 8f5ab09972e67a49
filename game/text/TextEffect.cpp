/*
 * Keeps character ranges as small strings and, late in the frame, turns them into calls of
 * Displace. OnLateFrame copies the label's vertices into `vertices`, lets the subclass change them
 * there, and writes the whole list back once. AddStartIndex and AddEndIndex belong together: the
 * second finds the entry that the first made by its exact text.
 */
#include "game/text/TextEffect.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/ui/RichText.h"

namespace tiltstreak {

namespace {

// A part of an entry; empty or not wholly a number reads as 0.
int ReadPart(std::string_view part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size())
        return 0;
    return value;
}

}  // namespace

void TextEffect::AddStartIndex(int start) {
    indexs.push_back(std::to_string(start) + ":");
}

void TextEffect::AddEndIndex(int start, int end) {
    const std::string open = std::to_string(start) + ":";
    // Matches an open entry alone: "5:" closed at 9 becomes "5:9" and is not found again. An end
    // without a matching start is ignored.
    const auto it = std::find(indexs.begin(), indexs.end(), open);
    if (it != indexs.end())
        *it += std::to_string(end);
}

void TextEffect::ResetIndexs() {
    indexs.clear();
}

void TextEffect::OnFirstFrame() {
    textLabel = Get<engine::RichText>();
}

void TextEffect::OnLateFrame() {
    if (!textLabel)
        return;
    // Runs before the test for ranges, so such an effect rebuilds the mesh even when no range is
    // set.
    if (RebuildsMesh())
        textLabel->ForceMeshUpdate();
    if (indexs.empty())
        return;
    vertices = textLabel->Vertices();
    const int n = textLabel->CharacterCount();
    const float t = engine::Time::time();
    for (const std::string& entry : indexs) {
        const size_t colon = entry.find(':');
        const std::string_view text(entry);
        const int start = ReadPart(text.substr(0, colon));
        int end = colon == std::string::npos ? 0 : ReadPart(text.substr(colon + 1));
        // An open range has an empty end, which reads as 0 and becomes the character count. With
        // 10 characters, "3:" covers 3 to 9 and "3:6" covers 3 to 5.
        if (end == 0 || end > n)
            end = n;
        for (int c = std::max(start, 0); c < end; ++c) {
            if (!textLabel->IsVisible(c))
                continue;
            const int first = textLabel->VertexIndex(c);
            // Displace may write four vertices from `first`, so all four must lie inside the list.
            if (first >= 0 && first + 3 < static_cast<int>(vertices.size()))
                Displace(c, first, t);
        }
    }
    textLabel->SetVertices(vertices);
}

}  // namespace tiltstreak
