#include "engine/platform/detail/LinkOpener.h"

#include "engine/platform/Log.h"
#include "engine/platform/portable/HostImports.h"

namespace engine {

std::shared_ptr<Links::Attempt::State> LinkOpener::Start(const std::string& url) {
    using Outcome = Links::Attempt::State::Outcome;
    // The host answers at once: it opened a tab or it did not.
    if (host_link_open(url.data(), static_cast<int32_t>(url.size())) != 0)
        return std::make_shared<Links::Attempt::State>(Outcome::Opened);
    Log::Error("cannot open link " + url + ": the host refused it");
    return std::make_shared<Links::Attempt::State>(Outcome::Failed);
}

}  // namespace engine
