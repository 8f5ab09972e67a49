#pragma once

#include <optional>
#include <string>

namespace engine {

/// The host's lasting key/value storage (the browser's localStorage) as strings. The settings
/// store keeps its entries under "settings:" and the data files under "file:".
class HostStorage {
public:
    static std::optional<std::string> Get(const std::string& key);
    /// False when the host refused to keep the value.
    static bool Set(const std::string& key, const std::string& value);
    static void Delete(const std::string& key);
};

}  // namespace engine
