#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/detail/SettingsStore.h"

namespace engine {

/// The portable build's settings: entries of the host's key/value storage under "settings:",
/// each value written as its kind's letter, a colon and the value ("i:42", "f:0.5", "s:English").
/// Reads are answered from a copy in memory, so a frame's readers do not cross into the host.
/// When the host refuses a write, the entry still holds until the game closes and one line says
/// so.
class HostSettingsStore : public SettingsStore {
public:
    HostSettingsStore();

    std::optional<SettingValue> Read(const std::string& key) const override;
    void Write(const std::string& key, const SettingValue& value) override;
    void Remove(const std::string& key) override;
    const std::string& Location() const override { return location; }
    bool KeepsChanges() const override { return keepsChanges; }

    /// The stored text of `value`, and back; empty for a text that is no value.
    static std::string Encode(const SettingValue& value);
    static std::optional<SettingValue> Decode(const std::string& text);

private:
    std::string location = "host storage";
    bool keepsChanges = true;
    // Entries read or written so far; an absent key is remembered as empty.
    mutable std::map<std::string, std::optional<SettingValue>> cache;
};

}  // namespace engine
