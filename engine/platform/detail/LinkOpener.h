#pragma once

#include <memory>
#include <string>

#include "engine/platform/Links.h"

namespace engine {

/// Where one attempt to open a link stands. The desktop's opener keeps it pending and learns the
/// outcome later; the host page answers at once.
struct Links::Attempt::State {
    enum class Outcome { Pending, Opened, Failed };

    explicit State(Outcome outcome) : outcome(outcome) {}
    virtual ~State() = default;
    /// Learns, without waiting, what the opener has said since.
    virtual void Update() {}

    Outcome outcome;
};

/// Hands a checked url to whatever shows it outside the game.
class LinkOpener {
public:
    /// The desktop starts xdg-open with the url as its one argument; the portable build asks the
    /// host page. A failure that is known at once is logged here.
    static std::shared_ptr<Links::Attempt::State> Start(const std::string& url);
};

}  // namespace engine
