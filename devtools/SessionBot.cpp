#include "devtools/SessionBot.h"

#include <cstdio>

#include "engine/core/Core.h"
#include "engine/platform/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"
#include "game/persistence/Data.h"
#include "game/persistence/SaveHandler.h"
#include "game/persistence/SaveSystem.h"
#include "game/scenes/tables/ShopItems.h"
#include "game/shop/ItemGroup.h"
#include "game/shop/ItemManager.h"

namespace tiltstreak {

namespace {

using GameArchitecture::GameManager;

// Frames between two shop actions, and the actions before a run starts.
constexpr int actionFrames = 2;
constexpr int actionsPerVisit = 40;
// After a death the payout comes 4 s later; the menu follows a little after it.
constexpr int framesAfterDeath = 5 * 60;
// A run whose player does not die ends after a minute.
constexpr int longestRun = 60 * 60;
constexpr int huntFrames = 12 * 60;

std::vector<ItemRef> AllItems() {
    const ShopCatalogue& shop = ShopItems();
    std::vector<ItemRef> all = shop.colors;
    all.insert(all.end(), shop.faces.begin(), shop.faces.end());
    all.insert(all.end(), shop.stylings.begin(), shop.stylings.end());
    return all;
}

// The character record saved with the session: its gold follows the balance.
SaveHandler* SaveRecord(engine::World& world) {
    if (engine::SceneObject* existing = world.Find("SessionSave"))
        return existing->Get<SaveHandler>();
    engine::SceneObject& object = world.CreateObject("SessionSave");
    world.DontDestroyOnLoad(object);
    object.Add<Data>().Name = "session";
    return &object.Add<SaveHandler>();
}

}  // namespace

SessionBot::SessionBot() : hunter(MakeBot("hunter")) {}

SessionBot::~SessionBot() = default;

std::string SessionBot::StoredState() {
    engine::Settings& store = engine::Settings::Current();
    std::string state = "gCoin=" + std::to_string(store.GetInt(keys::gCoin));
    state += " owned=";
    for (const ItemRef& item : AllItems()) {
        if (store.GetInt(item->name) == 1)
            state += item->name + ",";
    }
    for (const char* key : {keys::playerColor, keys::playerFace, keys::playerStyling})
        state += std::string(" ") + key + "=" + store.GetString(key);
    state += " save=" + SaveSystem::Load();
    return state;
}

void SessionBot::Update(engine::World& world, engine::ScriptedInput& input) {
    const std::string state = StoredState();
    if (state != printed) {
        std::printf("state %d %s\n", frame, state.c_str());
        std::fflush(stdout);
        printed = state;
    }
    ++frame;
    const int scene = world.ActiveSceneIndex();
    if (scene != lastScene) {
        lastScene = scene;
        sceneFrames = 0;
        deadFrames = 0;
        leaving = false;
    }
    ++sceneFrames;
    // The closing transition plays for a while before the next scene loads.
    if (leaving || world.IsSceneLoadPending())
        return;
    if (scene == 0)
        InMenu(world);
    else if (scene == 1)
        InRun(world, input);
}

void SessionBot::InMenu(engine::World& world) {
    if (sceneFrames % actionFrames != 0)
        return;
    const int action = sceneFrames / actionFrames;
    GameManager* manager = GameManager::Instance.get();
    if (manager == nullptr)
        return;
    if (action > actionsPerVisit) {
        leaving = true;
        manager->LoadScene(1);
        return;
    }
    engine::Settings& store = engine::Settings::Current();
    std::vector<ItemGroup*> groups;
    world.ForEachObject([&](engine::SceneObject& object) {
        if (auto* group = object.Get<ItemGroup>())
            groups.push_back(group);
    });
    if (groups.empty())
        return;
    ItemGroup& group = *groups[static_cast<size_t>(action + runs) % groups.size()];
    if (action % 3 == 0) {
        // Buy the cheapest item of the group not owned yet, when the balance allows.
        const ItemManager* cheapest = nullptr;
        for (const auto& tile : group.items) {
            if (tile && tile->item && tile->item->buyable && store.GetInt(tile->item->name) != 1 &&
                tile->item->price <= manager->GetGCoin() &&
                (cheapest == nullptr || tile->item->price < cheapest->item->price))
                cheapest = tile.get();
        }
        if (cheapest != nullptr)
            group.Buy(cheapest->item->name);
    } else if (action % 3 == 1) {
        // Equip the next owned item of the group.
        const int count = static_cast<int>(group.items.size());
        for (int step = 1; step <= count; ++step) {
            const auto& tile =
                group.items[static_cast<size_t>((group.selectedIndex + step) % count)];
            if (tile && tile->item && store.GetInt(tile->item->name) == 1) {
                group.SelectItem(tile->item->name);
                break;
            }
        }
    } else if (SaveHandler* save = SaveRecord(world); save != nullptr && save->data) {
        save->data->G = manager->GetGCoin();
        save->data->LV = runs;
        save->data->HP = action;
        save->data->maxHP = 3;
        save->Save();
    }
}

void SessionBot::InRun(engine::World& world, engine::ScriptedInput& input) {
    // Hunt for score first, then stand still until the hazards end the run and it pays out.
    if (sceneFrames < huntFrames)
        hunter->Update(world, input);
    else
        Steer(input, 0.0f, 0.0f);
    if (Game::Instance && Game::Instance->isDead)
        ++deadFrames;
    if (deadFrames > framesAfterDeath || sceneFrames > longestRun) {
        ++runs;
        leaving = true;
        if (GameManager::Instance)
            GameManager::Instance->LoadScene(0);
    }
}

}  // namespace tiltstreak
