#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;
class World;

/// A recipe that builds an object tree with its scene data, cloned by `World::Instantiate`.
/// Copies share the recipe.
class Template {
public:
    /// Builds the tree's root (and its children) in `world`; runs no hooks.
    using Builder = std::function<SceneObject&(World& world)>;

    Template() = default;
    Template(std::string name, Builder builder)
        : data(std::make_shared<const Data>(Data{std::move(name), std::move(builder)})) {}

    bool IsValid() const { return data != nullptr; }
    const std::string& Name() const;
    SceneObject& Build(World& world) const { return data->builder(world); }

private:
    struct Data {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace engine
