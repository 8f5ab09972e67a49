#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// The host's lasting key/value storage (the browser's localStorage) as strings. The settings
/// store keeps its entries under "settings:" and the data files under "file:".
class HostStorage {
public:
    static std::optional<std::string> Get(const std::string& key);
    /// The same for a value of at most `limit` bytes; a larger one is not copied: empty, with its
    /// size in `tooLarge`.
    static std::optional<std::string> Get(const std::string& key, size_t limit, size_t& tooLarge);
    /// False when the host refused to keep the value.
    static bool Set(const std::string& key, const std::string& value);
    static void Delete(const std::string& key);
    /// Moves the value under `from` to `to`, without copying it into the module; false when
    /// nothing moved.
    static bool Rename(const std::string& from, const std::string& to);
    /// Whether `key` holds a value (of any size; nothing of it is copied).
    static bool Has(const std::string& key);
};

}  // namespace engine
