#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// The stored entries a settings store keeps but reads as absent, each said once in the log when
/// it is first read: one of a kind this version does not know, which is also never overwritten (a
/// write lasts until the game closes, and the entry stays for a version that knows it), and one
/// larger than any setting, which the game's next write replaces. Every port's store keeps one.
class UnreadEntries {
public:
    /// `kind` as the store names it in the log.
    void HoldUnknownKind(const std::string& key, const std::string& kind);
    void HoldTooLarge(const std::string& key, size_t bytes);

    bool Holds(const std::string& key) const { return entries.contains(key); }
    /// Why `key` reads as absent; empty when it is not held.
    std::optional<std::string> Why(const std::string& key) const;
    /// True when a write of `key` must leave the stored entry as it is; a write over one too large
    /// ends its hold.
    bool KeepsFromWrite(const std::string& key);
    /// The entry is gone (removed, or the store closed).
    void Forget(const std::string& key) { entries.erase(key); }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::string why;
        bool keep = false;
    };
    void Hold(const std::string& key, std::string why, bool keep);

    std::map<std::string, Entry> entries;
};

}  // namespace engine
