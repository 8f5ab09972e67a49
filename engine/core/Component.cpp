/*
 * Answers a component's questions about its owner and its own class. TypeName demangles each class
 * once and caches the result in a function-local map.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeindex>

#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner->transform;
}

std::string_view Component::TypeName() const {
    static std::map<std::type_index, std::string> names;
    const std::type_index type(typeid(*this));
    auto it = names.find(type);
    if (it == names.end()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string full = status == 0 && demangled != nullptr ? demangled : type.name();
        // __cxa_demangle allocates with malloc, so the caller frees; a null result is fine for
        // free.
        std::free(demangled);
        const size_t colon = full.rfind("::");
        it = names.emplace(type, colon == std::string::npos ? full : full.substr(colon + 2)).first;
    }
    return it->second;
}

bool Component::IsActiveAndEnabled() const {
    // The owner test must come first, as the next call dereferences it.
    return owner != nullptr && owner->ActiveInHierarchy() && ReceivesFrameHooks() && IsAlive();
}

}  // namespace engine
