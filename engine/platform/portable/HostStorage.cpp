/*
 * Passes keys and values to the host's storage as pointer and length. Nothing is cached, so each
 * call asks the host afresh. Both reads share the limited Get, where a negative length means no
 * value and 0 an empty string.
 */
#include "engine/platform/portable/HostStorage.h"

#include <limits>

#include "engine/platform/portable/HostImports.h"

namespace engine {

namespace {
int32_t Length(const std::string& text) {
    return static_cast<int32_t>(text.size());
}
}  // namespace

std::optional<std::string> HostStorage::Get(const std::string& key) {
    size_t tooLarge = 0;
    return Get(key, std::numeric_limits<size_t>::max(), tooLarge);
}

std::optional<std::string> HostStorage::Get(const std::string& key, size_t limit,
                                            size_t& tooLarge) {
    // A 100-byte value fits at once; for 1000 bytes the host reports 1000, and a second call fills
    // the grown buffer.
    std::string value(256, '\0');
    int32_t length = host_store_get(key.data(), Length(key), value.data(), Length(value));
    if (length < 0)
        return std::nullopt;
    // Other empty results leave tooLarge as it was, so a caller zeroes it first to tell them
    // apart.
    if (static_cast<size_t>(length) > limit) {
        tooLarge = static_cast<size_t>(length);
        return std::nullopt;
    }
    if (length > Length(value)) {
        value.resize(static_cast<size_t>(length));
        length = host_store_get(key.data(), Length(key), value.data(), Length(value));
        // Changed between the two calls; it can only have been by another tab of the game.
        if (length < 0 || length > Length(value))
            return std::nullopt;
    }
    value.resize(static_cast<size_t>(length));
    return value;
}

bool HostStorage::Set(const std::string& key, const std::string& value) {
    return host_store_set(key.data(), Length(key), value.data(), Length(value)) != 0;
}

bool HostStorage::Rename(const std::string& from, const std::string& to) {
    return host_store_rename(from.data(), Length(from), to.data(), Length(to)) != 0;
}

bool HostStorage::Has(const std::string& key) {
    // An empty value reports 0, so it counts as held.
    return host_store_get(key.data(), Length(key), nullptr, 0) >= 0;
}

void HostStorage::Delete(const std::string& key) {
    host_store_delete(key.data(), Length(key));
}

}  // namespace engine
