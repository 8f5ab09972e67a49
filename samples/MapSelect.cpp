// The map selectors: three maps, each marked by a Map component, and a MapManager whose children
// are the same maps' props. The stored "Map" picks what shows; set it with the settings tool, for
// example `tiltstreak settings set Map string forest`, then run this sample.
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "game/core/SettingsKeys.h"
#include "game/persistence/Map.h"
#include "game/persistence/MapManager.h"
#include "samples/SampleRegistry.h"
#include "samples/SampleScene.h"

namespace tiltstreak {
namespace {

struct MapLook {
    const char* name;
    engine::Color ground;
    engine::Color prop;
};

const MapLook maps[] = {
    {"forest", engine::Color(0.2f, 0.45f, 0.25f), engine::Color(0.1f, 0.3f, 0.12f)},
    {"desert", engine::Color(0.85f, 0.7f, 0.4f), engine::Color(0.5f, 0.6f, 0.25f)},
    {"snow", engine::Color(0.9f, 0.93f, 0.97f), engine::Color(0.6f, 0.7f, 0.85f)},
};

// Says which map the selectors left on, once the scene has started.
class MapReport : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    void OnFirstFrame() override {
        const std::string stored = engine::Settings::Current().GetString(keys::map, "");
        std::string shown;
        Object().GetWorld().ForEachObject([&](engine::SceneObject& object) {
            if (object.Get<Map>() != nullptr && object.ActiveSelf())
                shown += (shown.empty() ? "" : ", ") + object.Name();
        });
        const std::string line = "stored Map \"" + stored +
                                 "\", showing: " + (shown.empty() ? std::string("nothing") : shown);
        engine::Log::Info(line);
        if (label)
            label->SetText(line);
    }
};

void Build(engine::World& world) {
    sample::AddCamera(world, 5.0f);
    engine::Text& caption = sample::AddCaption(world, "");
    const engine::Sprite ground = engine::SpriteArt::RoundedBox(280, 120, 10, 50.0f);
    const engine::Sprite prop = engine::SpriteArt::Circle(60, 50.0f);

    engine::SceneObject& props = world.CreateObject("Props");
    props.Add<MapManager>();
    for (const MapLook& look : maps) {
        engine::SceneObject& map = world.CreateObject(look.name);
        map.transform.SetPosition({0, -2, 0});
        engine::SpriteRendererDef groundLook;
        groundLook.sprite = ground;
        groundLook.color = look.ground;
        map.Add<engine::SpriteRenderer>(groundLook);
        map.Add<Map>().name = look.name;

        // The manager compares its children's names in lower case; capitals here still match.
        std::string childName = look.name;
        childName[0] = static_cast<char>(childName[0] - 'a' + 'A');
        engine::SceneObject& tree = world.CreateObject(childName, &props);
        tree.transform.SetPosition({0, 0.5f, 0});
        engine::SpriteRendererDef propLook;
        propLook.sprite = prop;
        propLook.color = look.prop;
        propLook.sortingOrder = 1;
        tree.Add<engine::SpriteRenderer>(propLook);
    }
    world.CreateObject("Report").Add<MapReport>().label = caption;
}

const bool registered = SampleRegistry::Add(
    "map-select", "map selectors: the stored \"Map\" chooses which map's objects show", Build);

}  // namespace
}  // namespace tiltstreak
