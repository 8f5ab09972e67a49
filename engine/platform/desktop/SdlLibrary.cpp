/*
 * Loads SDL at run time and fills a table of function pointers from the header's list of names.
 * Open does this once, in the initializer of a static local, so later and concurrent calls share
 * the first result, even a failure. Opened builds on it for callers that can't go on without SDL.
 */
#include "engine/platform/desktop/SdlLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Loaded {
    SdlLibrary* functions = nullptr;
    std::string error;
};

}  // namespace

const SdlLibrary* SdlLibrary::Open(const char*& error) {
    static const Loaded loaded = [] {
        Loaded result;
        // SDL2's name on Linux for every 2.x release; a program that links SDL itself (the
        // tests) gets the copy it already holds.
        void* library = dlopen(TILTSTREAK_SDL2_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* reason = dlerror();
            result.error = reason != nullptr ? reason : "cannot open " TILTSTREAK_SDL2_LIBRARY;
            return result;
        }
        // Kept for the program's life: SDL is never unloaded.
        static SdlLibrary functions;
        // Gathers the absent names instead of stopping at the first, so one error lists them all:
        // "lacks SDL_PollEvent, SDL_PushEvent".
        std::string missing;
#define TILTSTREAK_SDL_FUNCTION(name)                                                          \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, "SDL_" #name)); \
    if (functions.name == nullptr)                                                             \
        missing += missing.empty() ? "SDL_" #name : ", SDL_" #name;
        TILTSTREAK_SDL_FUNCTIONS(TILTSTREAK_SDL_FUNCTION)
#undef TILTSTREAK_SDL_FUNCTION
        if (!missing.empty()) {
            result.error = std::string(TILTSTREAK_SDL2_LIBRARY) + " lacks " + missing;
            return result;
        }
        result.functions = &functions;
        return result;
    }();
    // The text belongs to the static result, so the pointer outlives this call. On success it is
    // an empty string, not null: test the returned pointer instead.
    error = loaded.error.c_str();
    return loaded.functions;
}

const SdlLibrary& SdlLibrary::Opened() {
    const char* error = nullptr;
    const SdlLibrary* functions = Open(error);
    if (functions == nullptr) {
        Log::Error(std::string("SDL is needed but cannot be opened: ") + error);
        std::abort();
    }
    return *functions;
}

}  // namespace engine
