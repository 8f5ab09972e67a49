/*
 * Keeps, by key, why a stored entry is not handed out and whether a write may replace it. Both
 * ways of holding an entry end in Hold, which logs and records in one step.
 */
#include "engine/platform/detail/UnreadEntries.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/detail/SettingsStore.h"

namespace engine {

void UnreadEntries::HoldUnknownKind(const std::string& key, const std::string& kind) {
    Hold(key, "holds a value of kind " + kind + ", which this version does not know", true);
}

void UnreadEntries::HoldTooLarge(const std::string& key, size_t bytes) {
    Hold(key,
         "holds " + std::to_string(bytes) + " bytes, more than any setting (" +
             std::to_string(SettingsStore::maxValueBytes) + ")",
         false);
}

std::optional<std::string> UnreadEntries::Why(const std::string& key) const {
    const auto held = entries.find(key);
    return held != entries.end() ? std::optional<std::string>(held->second.why) : std::nullopt;
}

bool UnreadEntries::KeepsFromWrite(const std::string& key) {
    const auto held = entries.find(key);
    if (held == entries.end())
        return false;
    // The hold stays, so later writes of this key get the same answer until Forget or Clear.
    if (held->second.keep)
        return true;
    entries.erase(held);
    return false;
}

void UnreadEntries::Hold(const std::string& key, std::string why, bool keep) {
    Log::Error("settings store: '" + key + "' " + why +
               (keep ? "; it is kept as it is, and the default is used until the game closes"
                     : "; using the default"));
    // `why` is moved only now, after the log line has used it; a second hold replaces the first.
    entries[key] = Entry{std::move(why), keep};
}

}  // namespace engine
