#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// An event without arguments; listeners are bound when the scene is built and run in bind order.
class Event {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void Invoke() const {
        // By index: a listener may bind further listeners while the event runs.
        for (size_t i = 0; i < listeners.size(); ++i)
            listeners[i]();
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace engine
