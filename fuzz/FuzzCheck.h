#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"

// A broken promise of a parser is a crash the fuzzer can keep as an artifact.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace fuzz {

inline std::string_view AsText(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The parsers log every fault they meet; millions of lines would only slow the run down.
inline void QuietLog() {
    engine::Log::SetStderr(false);
}

}  // namespace fuzz
