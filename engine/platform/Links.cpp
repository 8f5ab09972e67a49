/*
 * Turns a url into an Attempt, whose shared state is asked to update itself before each answer.
 * Unusable urls are refused first, so a Recording never sees them. While a Recording is active it
 * takes the url, and the Attempt is born settled. Otherwise the url goes to LinkOpener.
 */
#include "engine/platform/Links.h"

#include "engine/platform/Log.h"
#include "engine/platform/detail/LinkOpener.h"

namespace engine {

namespace {

Links::Recording*& ActiveRecording() {
    static Links::Recording* recording = nullptr;
    return recording;
}

}  // namespace

bool Links::Attempt::Settled() const {
    state->Update();
    return state->outcome != State::Outcome::Pending;
}

bool Links::Attempt::Failed() const {
    state->Update();
    return state->outcome == State::Outcome::Failed;
}

Links::Recording::Recording() {
    ActiveRecording() = this;
}

// Clears the slot only if a later Recording has not taken it over; an earlier one is not
// reinstated.
Links::Recording::~Recording() {
    if (ActiveRecording() == this)
        ActiveRecording() = nullptr;
}

Links::Attempt Links::Start(const std::string& url) {
    using Outcome = Attempt::State::Outcome;
    // A url starting with '-' would reach the opener as an option.
    if (url.empty() || url.front() == '-' || url.find('\0') != std::string::npos) {
        Log::Error("link refused: '" + url + "'");
        return Attempt(std::make_shared<Attempt::State>(Outcome::Failed));
    }
    if (Recording* recording = ActiveRecording()) {
        recording->urls.push_back(url);
        return Attempt(std::make_shared<Attempt::State>(recording->failing ? Outcome::Failed
                                                                           : Outcome::Opened));
    }
    return Attempt(LinkOpener::Start(url));
}

}  // namespace engine
