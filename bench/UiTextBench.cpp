#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/NullBackend.h"
#include "engine/ui/GlyphMesh.h"
#include "engine/ui/detail/TextLayout.h"
#include "ui/UiTestScene.h"

using namespace engine;

namespace {

// About 1,000 shown characters with a tag every few words, as dialogue and score labels use.
std::string ThousandCharacters() {
    std::string text;
    int shown = 0;
    while (shown < 1000) {
        text += "Tilt <b>the</b> phone, <color=#FC9F5B>dodge</color> and streak. ";
        shown += 34;
    }
    return text;
}

void LayoutThousandCharacters(benchmark::State& state) {
    const std::string text = ThousandCharacters();
    TextSettings settings;
    settings.fontSize = 40.0f;
    const UiRect rect{-500.0f, -900.0f, 1000.0f, 1800.0f};
    TextLayout layout;
    GlyphMesh mesh;
    // Warms the atlases: every glyph used is rasterised before timing starts.
    layout.Build(text, settings, rect, mesh);
    for (auto _ : state) {
        layout.Build(text, settings, rect, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["characters"] = static_cast<double>(mesh.characters.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mesh.characters.size()));
}
BENCHMARK(LayoutThousandCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A name of 3 MB (as a damaged or hostile save file may hold) shown in an 800 x 600 label of the
// save-file sample's size, drawn frame after frame with the text unchanged.
void DrawLabelWithThreeMegabyteText(benchmark::State& state) {
    std::string name;
    while (name.size() < (3u << 20))
        name += "Tilty ";
    uitest::UiScene scene;
    SceneObject& sheet = scene.Element("sheet", {140, 660, 800, 600});
    Text& label = sheet.Add<Text>(name, 64.0f);
    NullBackend backend;
    scene.ui.Draw(backend);
    const uint64_t layouts = label.RebuildCount();
    const long trianglesBefore = backend.triangleCount;
    for (auto _ : state) {
        scene.ui.Draw(backend);
    }
    state.counters["layouts"] = static_cast<double>(label.RebuildCount() - layouts);
    state.counters["glyphs_drawn"] = static_cast<double>(backend.triangleCount - trianglesBefore) /
                                     2.0 / static_cast<double>(state.iterations());
}
BENCHMARK(DrawLabelWithThreeMegabyteText)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same label when its text changes every frame (the sample's level counter): one layout per
// change.
void RelayOutThreeMegabyteText(benchmark::State& state) {
    std::string name;
    while (name.size() < (3u << 20))
        name += "Tilty ";
    const std::string texts[2] = {name + "1", name + "2"};
    uitest::UiScene scene;
    SceneObject& sheet = scene.Element("sheet", {140, 660, 800, 600});
    Text& label = sheet.Add<Text>(texts[0], 64.0f);
    NullBackend backend;
    scene.ui.Draw(backend);
    int frame = 0;
    for (auto _ : state) {
        label.SetText(texts[++frame % 2]);
        scene.ui.Draw(backend);
    }
    state.counters["characters"] = static_cast<double>(label.CharacterCount());
}
BENCHMARK(RelayOutThreeMegabyteText)->Unit(benchmark::kMillisecond);

}  // namespace
