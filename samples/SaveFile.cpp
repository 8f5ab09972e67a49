// The save file: the character record loads from the data folder's Saves/data.txt when the scene
// starts; every 2 s (scaled) the character gains gold and a level and the record is saved. Run it
// twice with the same --data-dir and the second run starts where the first stopped.
#include <limits>
#include <string>

#include "engine/ui/UI.h"
#include "game/persistence/Data.h"
#include "game/persistence/SaveHandler.h"
#include "samples/SampleRegistry.h"
#include "samples/SampleScene.h"

namespace tiltstreak {
namespace {

// A loaded record may already hold the largest numbers; they stay there instead of wrapping.
int AddCapped(int value, int amount) {
    return value > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max()
                                                            : value + amount;
}

// Levels the character up, saves, and shows the record and the file's text.
class Progress : public engine::Behaviour {
public:
    engine::Ref<Data> data;
    engine::Ref<SaveHandler> handler;
    engine::Ref<engine::Text> label;

    void OnFirstFrame() override { StartRoutine(Step()); }
    void OnLateFrame() override {
        if (data && label)
            label->SetText("Name " + data->Name + "\nLV " + std::to_string(data->LV) + "\nHP " +
                           std::to_string(data->HP) + " / " + std::to_string(data->maxHP) + "\nG " +
                           std::to_string(data->G));
    }
    engine::Routine Step() {
        co_await engine::Seconds(2.0f);
        if (data && handler) {
            data->G = AddCapped(data->G, 25);
            data->LV = AddCapped(data->LV, 1);
            data->maxHP = AddCapped(data->maxHP, 2);
            data->HP = data->maxHP;
            handler->Save();
        }
        StartRoutine(Step());
    }
};

void Build(engine::World& world) {
    sample::AddCamera(world, 5.0f);
    sample::AddCaption(world, "Save file: the record below is saved every 2 seconds");
    engine::SceneObject& canvas = *world.Find("Canvas");
    engine::SceneObject& sheet = world.CreateObject("Sheet", &canvas);
    sheet.Add<engine::RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600},
                                           {0, 0});
    engine::Text& label = sheet.Add<engine::Text>("", 64.0f);

    engine::SceneObject& character = world.CreateObject("Character");
    Data& data = character.Add<Data>();
    data.Name = "Tilty";
    data.LV = 1;
    data.HP = 10;
    data.maxHP = 10;
    data.G = 0;
    SaveHandler& handler = character.Add<SaveHandler>();

    Progress& progress = world.CreateObject("Progress").Add<Progress>();
    progress.data = data;
    progress.handler = handler;
    progress.label = label;
}

const bool registered = SampleRegistry::Add(
    "save-file", "save file: a character record saved to and loaded from Saves/data.txt", Build);

}  // namespace
}  // namespace tiltstreak
