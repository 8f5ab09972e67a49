/*
 * Turns the character record into JSON text and back, and moves it between the Data component and
 * the save file. Loading goes through a temporary SaveData: Parse checks nesting, syntax and the
 * type and range of the known members, and the component is touched only after all of that
 * succeeds. Text that Parse refuses is set aside through SaveSystem, leaving the component as it
 * was.
 */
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

// A missing member is no error and leaves the field as it was. A number written as 5.0 is refused,
// because the parser classes it as floating point.
bool ReadInt(const Json& object, const char* name, int& field, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    if (!it->is_number_integer()) {
        error = std::string("\"") + name + "\" is not an integer";
        return false;
    }
    // Each kind is compared in its own 64-bit type: 18446744073709551615 read as signed would
    // become -1 and pass. With a 32-bit int, 2147483647 fits and 2147483648 does not.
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

// Follows the parse event by event and stops it as soon as the nesting goes too deep, so a hostile
// text is refused before any value of it is built (building and copying deep values recurses).
class NestingLimit : public nlohmann::json_sax<Json> {
public:
    // Tells the two reasons for a stopped parse apart: true after a refused level, false after a
    // syntax error.
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    // Counts the level being opened before comparing, so the 16th level is accepted and the 17th
    // returns false, which ends the parse.
    bool Enter() {
        tooDeep = ++depth > SaveHandler::maxNesting;
        return !tooDeep;
    }
    bool Leave() {
        // Siblings do not add up: [[],[]] never gets past depth 2.
        --depth;
        return true;
    }
    int depth = 0;
};

}  // namespace

// The component is looked up and the folder prepared before Load, which needs both.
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

// On failure the record may already hold some members, so the caller should pass one it can
// discard.
bool SaveHandler::Parse(const std::string& text, SaveData& record, std::string& error) {
    NestingLimit limit;
    const bool wellFormed = Json::sax_parse(text, &limit);
    if (!wellFormed) {
        error = limit.tooDeep ? "nested deeper than " + std::to_string(maxNesting) + " levels"
                              : "not valid JSON";
        return false;
    }
    // With exceptions switched off, a failure comes back as a discarded value, tested next.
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
    // Stops at the first member that fails, so the error names that one.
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
    // Also reached when SaveSystem itself has set an unreadable file aside, since it then returns
    // empty text as well.
    if (text.empty()) {
        engine::Log::Info("No save");
        return;
    }
    engine::Log::Info("Loaded: " + engine::Log::Shortened(text));
    SaveData record;
    std::string error;
    // Done before looking at data, so a bad file is set aside even when there is no component to
    // fill.
    if (!Parse(text, record, error)) {
        // It can never load, and the next save would replace it unseen: set it aside, so that
        // what it holds can still be looked at and the next start is clean.
        const std::string movedTo = SaveSystem::SetAside();
        error += movedTo.empty() ? "; it could not be moved aside" : "; moved it to " + movedTo;
        engine::Log::Error("ERROR: save file unreadable: " + error);
        return;
    }
    if (!data)
        return;
    // All five fields are overwritten, including those the file lacks: {"LV":3} gives level 3, an
    // empty name and zeros elsewhere.
    data->Name = record.Name;
    data->LV = record.LV;
    data->HP = record.HP;
    data->maxHP = record.maxHP;
    data->G = record.G;
}

}  // namespace tiltstreak
