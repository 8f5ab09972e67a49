#include "game/persistence/SaveHandler.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/persistence/Data.h"
#include "game/persistence/SaveSystem.h"

namespace tiltstreak {

namespace {

using Json = nlohmann::ordered_json;

bool ReadInt(const Json& object, const char* name, int& field, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    if (!it->is_number_integer()) {
        error = std::string("\"") + name + "\" is not an integer";
        return false;
    }
    const bool fits = it->is_number_unsigned()
                          ? it->get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                          : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                it->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        error = std::string("\"") + name + "\" is out of range";
        return false;
    }
    const auto value = it->get<int64_t>();
    field = static_cast<int>(value);
    return true;
}

}  // namespace

void SaveHandler::OnCreate() {
    data = Get<Data>();
    SaveSystem::Init();
    instance = this;
    Load();
}

std::string SaveHandler::ToJson(const Data& record) {
    Json json;
    json["Name"] = record.Name;
    json["LV"] = record.LV;
    json["HP"] = record.HP;
    json["maxHP"] = record.maxHP;
    json["G"] = record.G;
    // A name that is not valid UTF-8 is stored with replacement characters instead of failing.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SaveHandler::Parse(const std::string& text, SaveData& record, std::string& error) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (const auto it = json.find("Name"); it != json.end()) {
        if (!it->is_string()) {
            error = "\"Name\" is not a string";
            return false;
        }
        record.Name = it->get<std::string>();
    }
    return ReadInt(json, "LV", record.LV, error) && ReadInt(json, "HP", record.HP, error) &&
           ReadInt(json, "maxHP", record.maxHP, error) && ReadInt(json, "G", record.G, error);
}

void SaveHandler::Save() {
    if (!data)
        return;
    if (SaveSystem::Save(ToJson(*data)))
        engine::Log::Info("Saved!");
}

void SaveHandler::Load() {
    const std::string text = SaveSystem::Load();
    if (text.empty()) {
        engine::Log::Info("No save");
        return;
    }
    engine::Log::Info("Loaded: " + text);
    SaveData record;
    std::string error;
    if (!Parse(text, record, error)) {
        engine::Log::Error("ERROR: save file unreadable: " + error);
        return;
    }
    if (!data)
        return;
    data->Name = record.Name;
    data->LV = record.LV;
    data->HP = record.HP;
    data->maxHP = record.maxHP;
    data->G = record.G;
}

}  // namespace tiltstreak
