/*
 * Keeps the samples in one name-sorted table that static initialisers fill, and turns a chosen
 * name into a scene of a world. StartScene passes a given name to RegisterScene, which looks it up
 * with Find and hands its builder to the world. Pointers from Find and All lead into map nodes, so
 * later additions leave them valid.
 */
#include "samples/SampleRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace tiltstreak {

namespace {

// A function-local table, so samples may register from any file's static initialisers.
std::map<std::string, SampleRegistry::Sample, std::less<>>& Table() {
    static std::map<std::string, SampleRegistry::Sample, std::less<>> table;
    return table;
}

}  // namespace

bool SampleRegistry::Add(std::string name, std::string summary, Builder build) {
    Sample sample{name, std::move(summary), std::move(build)};
    // The sample took its own copy of the name because the key is moved from it here. A repeated
    // name replaces the earlier sample.
    Table().insert_or_assign(std::move(name), std::move(sample));
    return true;
}

const SampleRegistry::Sample* SampleRegistry::Find(std::string_view name) {
    const auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<const SampleRegistry::Sample*> SampleRegistry::All() {
    std::vector<const Sample*> all;
    for (const auto& [name, sample] : Table())
        all.push_back(&sample);
    return all;
}

std::optional<int> SampleRegistry::RegisterScene(engine::World& world, std::string_view name) {
    const Sample* sample = Find(name);
    if (sample == nullptr) {
        std::string known;
        for (const Sample* s : All())
            known += (known.empty() ? "" : ", ") + s->name;
        engine::Log::Error("Unknown sample: " + std::string(name) + " (samples: " + known + ")");
        return std::nullopt;
    }
    world.RegisterScene(sampleBuildIndex, sample->build);
    return sampleBuildIndex;
}

std::optional<int> SampleRegistry::StartScene(engine::World& world, int scene,
                                              std::string_view sample) {
    // An empty name keeps `scene`; an unknown one yields nullopt instead of falling back to it.
    if (sample.empty())
        return scene;
    return RegisterScene(world, sample);
}

}  // namespace tiltstreak
