#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/detail/SettingsStore.h"
#include "engine/platform/detail/UnreadEntries.h"

namespace engine {

/// The portable build's settings: entries of the host's key/value storage under "settings:",
/// each value written as its kind's letter, a colon and the value ("i:42", "f:0.5", "s:English").
/// Reads are answered from a copy in memory, so a frame's readers do not cross into the host.
/// When the host refuses a write, the entry still holds until the game closes and one line says
/// so.
///
/// A batch of several entries is one write: the whole change goes into one entry of its own
/// ("settings-change"), and only then into the entries it names. Storage the host refuses, or a
/// page closed half-way, so keeps all of the change or none of it; a change record found at start
/// is carried out again.
class HostSettingsStore : public SettingsStore {
public:
    HostSettingsStore();

    std::optional<SettingValue> Read(const std::string& key) const override;
    void Write(const std::string& key, const SettingValue& value) override;
    void Remove(const std::string& key) override;
    std::optional<std::string> WhyUnread(const std::string& key) const override;
    void BeginBatch() override;
    void CommitBatch() override;
    const std::string& Location() const override { return location; }
    bool KeepsChanges() const override { return keepsChanges; }

    /// The stored text of `value`, and back; empty for a text that is no value.
    static std::string Encode(const SettingValue& value);
    static std::optional<SettingValue> Decode(const std::string& text);

    using Change = std::map<std::string, SettingValue>;
    /// The stored text of a change of several entries, and back; empty for a text that is none.
    static std::string EncodeChange(const Change& change);
    static std::optional<Change> DecodeChange(const std::string& text);

private:
    // Writes `change` to the host as one.
    void Store(const Change& change);
    // Writes the entries of the stored change record one by one; drops the record once all are in.
    void Settle();
    void Refused(const std::string& key);

    std::string location = "host storage";
    bool keepsChanges = true;
    bool batching = false;
    // The open batch's writes.
    Change batch;
    // A change the host holds as a record but not yet in every entry it names.
    Change unsettled;
    // Entries read or written so far; an absent key is remembered as empty.
    mutable std::map<std::string, std::optional<SettingValue>> cache;
    mutable UnreadEntries unread;
};

}  // namespace engine
