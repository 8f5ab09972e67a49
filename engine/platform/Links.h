#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Opens links in the user's browser.
class Links {
public:
    /// What became of one link handed to the opener. The opener may still give up after it
    /// started (no browser, nothing that takes the link): an attempt learns that when asked,
    /// without anyone waiting for it. Copies share the outcome.
    class Attempt {
    public:
        /// True once the outcome is known: the opener finished, could not start, or has been
        /// busy for ten real seconds (a browser it started keeps it), which counts as opened.
        bool Settled() const;
        /// True when the link could not be opened; the reason is logged once.
        bool Failed() const;

        struct State;
        explicit Attempt(std::shared_ptr<State> state) : state(std::move(state)) {}

    private:
        std::shared_ptr<State> state;
    };

    /// Hands `url` to the desktop's opener (the host page, in the portable build) and returns at
    /// once, without waiting for the browser.
    /// The attempt has failed at once, with an error logged, when no opener could be started or
    /// the url is unusable.
    static Attempt Start(const std::string& url);
    /// `Start`, for callers that need only to know whether the opener started.
    static bool Open(const std::string& url) { return !Start(url).Failed(); }

    /// While one lives, `Start` records each url here instead of launching anything (for tests).
    class Recording {
    public:
        Recording();
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

        const std::vector<std::string>& Urls() const { return urls; }
        /// Attempts fail, as when the opener gives up.
        bool failing = false;

    private:
        friend class Links;
        std::vector<std::string> urls;
    };
};

}  // namespace engine
