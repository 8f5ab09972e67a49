#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/persistence/StoredValueKind.h"

namespace tiltstreak {

/// The inputs of the developer settings panel, and what the panel does with them: an entry to
/// write, read back or delete, and language files to add or delete. The panel's form is the
/// command line: `tiltstreak settings` and `tiltstreak lang` fill these inputs and act through
/// them (see DeveloperPanel).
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

    /// A stored entry as read back: its kind and its value as the settings tool prints it
    /// (floats in their shortest exact form).
    struct Learnt {
        StoredValueKind kind;
        std::string text;
    };

    /// Writes `editKey` with the value that `storedValueKind` picks (int, float or string).
    void Edit() const;
    /// The entry under `learnKey`, or nothing when the store holds none.
    std::optional<Learnt> Learn() const;
    /// Removes the entry under `deleteKey`; false when there was none.
    bool Delete() const;
    /// Creates the language file `addLanguage`; false when it was there already or could not be
    /// made.
    bool AddLanguage() const;
    /// Deletes the language file `deleteLanguage`; false when there was none.
    bool DeleteLanguage() const;

    void OnCreate() override;
};

}  // namespace tiltstreak
