/*
 * Looks up a recipe's name, with a static empty string as fallback so the returned reference
 * outlives the call.
 */
#include "engine/core/Template.h"

namespace engine {

const std::string& Template::Name() const {
    static const std::string none;
    return data != nullptr ? data->name : none;
}

}  // namespace engine
