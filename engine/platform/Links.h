#pragma once

#include <string>
#include <vector>

namespace engine {

/// Opens links in the user's browser.
class Links {
public:
    /// Hands `url` to the desktop's opener and returns at once, without waiting for the browser.
    /// False, with an error logged, when no opener could be started or the url is unusable.
    static bool Open(const std::string& url);

    /// While one lives, `Open` records each url here instead of launching anything (for tests).
    class Recording {
    public:
        Recording();
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

        const std::vector<std::string>& Urls() const { return urls; }

    private:
        friend class Links;
        std::vector<std::string> urls;
    };
};

}  // namespace engine
