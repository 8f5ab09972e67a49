#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/GlyphMesh.h"
#include "engine/ui/TextLayout.h"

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
