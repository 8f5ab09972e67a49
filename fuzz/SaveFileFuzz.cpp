// The save file sits in the data folder, where anything may have been written over it.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/persistence/Data.h"
#include "game/persistence/SaveHandler.h"

using tiltstreak::SaveHandler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::AsText(data, size));
    SaveHandler::SaveData record;
    std::string error;
    if (!SaveHandler::Parse(text, record, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    // Whatever was read is written back compactly and reads back the same.
    tiltstreak::Data live;
    live.Name = record.Name;
    live.LV = record.LV;
    live.HP = record.HP;
    live.maxHP = record.maxHP;
    live.G = record.G;
    const std::string saved = SaveHandler::ToJson(live);
    FUZZ_CHECK(saved.find('\n') == std::string::npos);
    SaveHandler::SaveData again;
    FUZZ_CHECK(SaveHandler::Parse(saved, again, error));
    FUZZ_CHECK(again.Name == record.Name && again.LV == record.LV && again.HP == record.HP &&
               again.maxHP == record.maxHP && again.G == record.G);
    FUZZ_CHECK(SaveHandler::ToJson(live) == saved);
    return 0;
}
