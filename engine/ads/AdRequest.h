#pragma once

#include <string>

namespace engine {

/// What an ad load asks for. The game sends no targeting data, so a request is empty.
struct AdRequest {};

/// Why an ad did not load or show.
struct AdError {
    int code = 0;
    std::string message;
};

/// What a rewarded ad pays.
struct AdReward {
    std::string type = "reward";
    double amount = 1.0;
};

}  // namespace engine
