/*
 * Turns settings into tagged texts in the host's storage and answers reads from a cache. The first
 * read of a key asks the host and decodes the text; the result, even an absent one, is cached and
 * later reads stop there. Writes and removals change the cache before the host, so both must go
 * through this store or reads turn stale.
 */
#include "engine/platform/portable/HostSettingsStore.h"

#include <charconv>
#include <cstdio>

#include "engine/core/NumberText.h"
#include "engine/platform/Log.h"
#include "engine/platform/portable/HostStorage.h"

namespace engine {

namespace {

const std::string prefix = "settings:";

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string&) {
    // One game per page: the host's storage is the store, whatever the data folder is called.
    return std::make_unique<HostSettingsStore>();
}

HostSettingsStore::HostSettingsStore() = default;

std::string HostSettingsStore::Encode(const SettingValue& value) {
    switch (value.kind) {
        case SettingKind::Int:
            return "i:" + std::to_string(value.intValue);
        case SettingKind::Float: {
            // Nine digits bring every float back exactly.
            char text[32];
            // For example, 0.1f is stored as "f:0.100000001".
            std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(value.floatValue));
            return text;
        }
        case SettingKind::String:
            return "s:" + value.text;
    }
    return {};
}

std::optional<SettingValue> HostSettingsStore::Decode(const std::string& text) {
    // Two characters are enough: "s:" is a stored empty string, while "i:" passes here and fails
    // as a number below.
    if (text.size() < 2 || text[1] != ':')
        return std::nullopt;
    const std::string_view payload = std::string_view(text).substr(2);
    SettingValue value;
    switch (text[0]) {
        case 'i': {
            value.kind = SettingKind::Int;
            const char* end = payload.data() + payload.size();
            const auto [stop, error] = std::from_chars(payload.data(), end, value.intValue);
            // The number must fill the payload, so "i:42x" and an int out of range are both
            // refused rather than cut short.
            if (error != std::errc() || stop != end)
                return std::nullopt;
            return value;
        }
        case 'f':
            value.kind = SettingKind::Float;
            if (!NumberText::ParseFloat(payload, value.floatValue))
                return std::nullopt;
            return value;
        case 's':
            value.kind = SettingKind::String;
            value.text = std::string(payload);
            return value;
        default:
            return std::nullopt;
    }
}

std::optional<SettingValue> HostSettingsStore::Read(const std::string& key) const {
    const auto cached = cache.find(key);
    if (cached != cache.end())
        return cached->second;
    std::optional<SettingValue> value;
    if (const std::optional<std::string> stored = HostStorage::Get(prefix + key)) {
        value = Decode(*stored);
        // Said once: the entry is then remembered as absent.
        if (!value)
            Log::Error("settings store: '" + key + "' holds no value this game wrote; ignored");
    }
    // An empty result is cached too, otherwise a missing key would cross into the host on every
    // read.
    cache.emplace(key, value);
    return value;
}

void HostSettingsStore::Write(const std::string& key, const SettingValue& value) {
    // Set before the host is asked, so the new value holds for this session even when the host
    // refuses it.
    cache[key] = value;
    // The flag drops at the first refusal and is not raised again, which also keeps later refusals
    // from logging.
    if (!HostStorage::Set(prefix + key, Encode(value)) && keepsChanges) {
        keepsChanges = false;
        Log::Error("settings store: the host storage refused '" + key +
                   "'; changes last only until the game closes");
    }
}

void HostSettingsStore::Remove(const std::string& key) {
    // Stored as empty instead of erased, so the next read knows the key is absent without asking
    // the host.
    cache[key] = std::nullopt;
    HostStorage::Delete(prefix + key);
}

}  // namespace engine
