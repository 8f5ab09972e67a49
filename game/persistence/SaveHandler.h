#pragma once

#include <string>

#include "engine/core/Core.h"

namespace tiltstreak {

class Data;

/// Loads the `Data` of its object from the save file when the scene starts and saves it on
/// request (bound to a button in the scene).
class SaveHandler : public engine::Behaviour {
public:
    /// The most recently created handler.
    static inline engine::Ref<SaveHandler> instance;

    engine::Ref<Data> data;

    /// Writes the record of `data` as one compact JSON object; logs "Saved!" once it is stored.
    void Save();
    /// Copies the save file's record into `data`; "No save" when there is none.
    void Load();

    /// The compact JSON text of a record.
    static std::string ToJson(const Data& record);

    /// The transfer form of a record, as the save file holds it.
    struct SaveData {
        std::string Name;
        int LV = 0;
        int HP = 0;
        int maxHP = 0;
        int G = 0;
    };
    /// False (with `error` filled) for a text that is not a record object.
    static bool Parse(const std::string& text, SaveData& record, std::string& error);

    /// Arrays and objects nested deeper than this are refused before any of them is built. The
    /// record is flat; members of other names may hold a little nesting and are ignored.
    static constexpr int maxNesting = 16;

    void OnCreate() override;
};

}  // namespace tiltstreak
