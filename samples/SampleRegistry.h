#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace tiltstreak {

/// Small scenes that show one component at work, by name (`tiltstreak --sample NAME`). Each
/// sample file adds itself at start-up with a namespace-scope `SampleRegistry::Add`.
class SampleRegistry {
public:
    using Builder = std::function<void(engine::World& world)>;
    struct Sample {
        std::string name;
        std::string summary;
        Builder build;
    };

    /// The build index a sample's scene is registered under, clear of the game's scenes.
    static constexpr int sampleBuildIndex = 100;

    /// Adds a sample; returns true so a file can register from a namespace-scope initialiser.
    static bool Add(std::string name, std::string summary, Builder build);
    static const Sample* Find(std::string_view name);
    /// Every sample in name order.
    static std::vector<const Sample*> All();

    /// Registers the sample `name` as a scene of `world` and returns its build index; logs the
    /// known names and returns nothing for an unknown one.
    static std::optional<int> RegisterScene(engine::World& world, std::string_view name);
    /// The build index a program starts with: `scene`, or the sample's when `sample` names one.
    static std::optional<int> StartScene(engine::World& world, int scene, std::string_view sample);
};

}  // namespace tiltstreak
