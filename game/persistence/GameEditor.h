#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/persistence/StoredValueKind.h"

namespace tiltstreak {

/// The inputs of the developer settings panel: an entry to write, read back or delete, and
/// language files to add or delete. `tiltstreak settings` and `tiltstreak lang` act on the same
/// things from the command line.
class GameEditor : public engine::Behaviour {
public:
    StoredValueKind storedValueKind = StoredValueKind::Int;
    std::string editKey;
    std::string learnKey;
    std::string deleteKey;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    /// The languages of the source folder, listed at creation.
    std::vector<std::string> LangsList;
    std::string addLanguage;
    std::string deleteLanguage;

    void OnCreate() override;
};

}  // namespace tiltstreak
